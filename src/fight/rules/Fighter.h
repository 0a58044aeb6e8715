#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "fight/cards/CardConfig.h"
#include "fight/config/FightingConfig.h"
#include "fight/rules/FightCard.h"
#include "fight/rules/FighterListener.h"

namespace fight {

/// What a student brings into a fight.
struct FighterProfile {
    int fighterExtraHealth = 0;
    int PunchDamageBonifier = 0;
    int KickDamageBonifier = 0;
    int GrappleDamageBonifier = 0;
    std::vector<CardType> specialtyCombo;
    /// This device's copy of an online opponent: its cards arrive by message, and this device works out its energy
    /// by the rules, from the cards that it shows.
    bool mirrored = false;

    int DamageBonifier(CardType type) const;
};

/// When a lasting state acts.
enum class StateList {
    Selection,  ///< As the fighter starts to choose its cards.
    Health,     ///< At the start of a round, for both fighters at once.
    Fight,      ///< As the accepted cards are revealed.
};

struct PlayerSpecialState {
    CardEffect cardEffect = CardEffect::attack;
    int effectValue = 0;
    int turns = 0;  ///< The state acts this often, and at least once.
    std::function<void(Fighter& fighter, int effectValue)> ApplySpecialState;
};

/// The rules of one side of a fight: hand, selection, energy, health and lasting states. It needs no window, and
/// it owns every card it has ever held, so a pointer to one stays valid for the whole fight.
class Fighter {
public:
    static constexpr int c_slotCount = 3;

    /// The configuration, the catalogue and the listener must outlive the fighter.
    Fighter(const FightingConfig& config, const CardConfig& catalogue, FighterProfile profile,
            FighterListener& listener);
    Fighter(const Fighter&) = delete;
    Fighter& operator=(const Fighter&) = delete;

    const FightingConfig& Config() const { return _config; }
    const FighterProfile& Profile() const { return _profile; }
    FighterListener& Listener() const { return _listener; }

    int InitialHealth() const { return _config.PlayerHealth + _profile.fighterExtraHealth; }
    int HealthRemaining() const { return _healthRemaining; }
    /// True once the health has touched 0, even if it was healed afterwards.
    bool KnockedOut() const { return _knockedOut; }
    /// Health stops at 0 and has no upper bound.
    void ModifyHealth(int delta);

    int EnergyRemaining() const { return _energyRemaining; }
    void SetEnergyRemaining(int energy);
    void IncrementEnergyPerTurn();
    /// The cost of the selection in progress.
    int EnergyUsedOnHand() const;
    int EnergyAvailable() const { return _energyRemaining - EnergyUsedOnHand(); }

    /// The hand in drawing order.
    const FightCards& DrawnCards() const { return _hand; }
    /// Makes a card that is in no hand. The catalogue must hold the state's id and level.
    FightCard& InstantiateCard(const player::CardState& state);
    FightCard& ReceiveCard(const player::CardState& state);
    /// Takes up to `amount` cards off the front of the deck.
    std::vector<player::CardState> TakeFromDeck(int amount);
    int CountInDeck(CardType type) const;
    int CardsMissingFromHand() const;
    void RemoveCardFromHand(const FightCard& card);

    /// Three slots while the selection step lasts; afterwards the accepted cards without gaps.
    const FightCards& CardsSelected() const { return _cardsSelected; }
    /// The selected card at a position, or null.
    FightCard* SelectedAt(int position) const;
    std::optional<int> PositionOf(const FightCard& card) const;
    bool SelectionStep() const { return _selectionStep; }
    const std::vector<player::CardState>& CardsDiscarded() const { return _cardsDiscarded; }

    void StartSelection();
    /// Whether a slot is empty and the energy reaches.
    bool CanSelect(FightCard& card) const;
    /// Puts a card into the first empty slot, if it can be selected.
    bool SelectCard(FightCard& card);
    void UnSelectCard(FightCard& card);
    /// Gives a hand card up and returns the energy gained; nothing when discarding is switched off.
    std::optional<int> DiscardCard(FightCard& card);
    /// Pays for the selection and closes its gaps.
    void AcceptSelection();

    /// How the computer selects: no slots, and the card's base cost unless it follows a `zeroCost` card.
    void ClearSelection() { _cardsSelected.clear(); }
    bool NextIsFree() const;
    int BaseCostOfNext(const FightCard& card) const { return NextIsFree() ? 0 : card.Base().cost; }
    void PlayAtBaseCost(FightCard& card);
    /// Shows a mirrored fighter's energy gain as the round starts. It is worked out again by `MirrorSelection`, after
    /// the lasting states that come before it.
    void StartMirroredRound();
    /// Replaces a mirrored fighter's hand and selection with what the other device accepted, and goes through its
    /// round as that device must have: the lasting selection states and the round's energy gain, then the energy of
    /// the cards that it gave up. Pays for the selection and answers true when that energy reaches; otherwise pays
    /// nothing and answers false, and the selection must not be played.
    bool MirrorSelection(const std::vector<player::CardState>& accepted,
                         const std::vector<player::CardState>& discarded);

    /// A state that is not accumulable replaces an earlier one of its effect.
    void AddPlayerSpecialState(StateList list, PlayerSpecialState state, bool accumulable = true);
    void ApplySpecialStates(StateList list);
    const std::vector<PlayerSpecialState>& GetPlayerSpecialStates(StateList list) const;
    /// Gives every hand card its own cost and value back.
    void RevertAllEffects();

    ComboType LastComboType() const { return _lastComboType; }
    void CalculateCombo();
    /// Takes the combo away, with the multiplier of the last accepted card.
    void ResetCombo();

    /// Applies what waits for the accepted cards: lasting states first, then the combo.
    void RevealSelection();

    std::vector<player::CardState> Deck;  ///< The draw pile of an offline fight.
    int HighestDamageDone = 0;
    int DamageDoneInRound = 0;
    int EnergySpent = 0;
    int HealthLost = 0;  ///< Counts overkill too.

private:
    void EmptySlotOf(FightCard& card, bool announce);

    const FightingConfig& _config;
    const CardConfig& _catalogue;
    FighterProfile _profile;
    FighterListener& _listener;

    int _healthRemaining;
    bool _knockedOut = false;
    int _energyRemaining;
    std::optional<int> _energyBeforeMirroredGain;
    std::deque<FightCard> _cards;
    FightCards _hand;
    FightCards _cardsSelected;
    std::vector<player::CardState> _cardsDiscarded;
    bool _selectionStep = false;
    std::array<std::vector<PlayerSpecialState>, 3> _specialStates;
    ComboType _lastComboType = ComboType::NoCombo;
};

/// What both fighters go through before the local one chooses: its selection states, both sides' health states,
/// then its energy gain. The opponent's selection states wait until its cards are known.
void ApplyStartOfRoundStates(Fighter& local, Fighter& remote);

}  // namespace fight
