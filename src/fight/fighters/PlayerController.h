#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "fight/rules/ComboHints.h"
#include "fight/rules/Fighter.h"

namespace player {
struct StaffData;
struct StaffState;
}  // namespace player

namespace fight {

class CardController;
class FightLink;
class PlayerUIController;

/// One side of a fight on this device: it joins a Fighter to its cards on screen, its panel and, online, the other
/// device. The computer and the scripted fighters derive from it.
class PlayerController : public QObject, private FighterListener {
public:
    using Cards = std::vector<player::CardState>;

    /// `link` is null in an offline fight.
    PlayerController(QObject* parent, PlayerUIController& playerUI, FightLink* link);
    /// Gives the cards still on the table back to their pool.
    ~PlayerController() override;

    /// The student must be in the catalogue.
    void Setup(bool isRemote, std::shared_ptr<player::StaffState> student);

    Fighter& Rules() { return *_fighter; }
    const Fighter& Rules() const { return *_fighter; }
    bool IsRemote() const { return _isRemote; }
    const player::StaffState& Student() const { return *_student; }
    const player::StaffData& Staff() const;
    PlayerUIController& PlayerUI() const { return _playerUI; }
    /// The card on screen, made when it is first asked for.
    CardController& ViewOf(FightCard& card);
    bool HasView(const FightCard& card) const;

    /// The draw pile of an offline fight.
    const Cards& LocalDeck() const { return _fighter->Deck; }
    int HandSize() const;
    int RemainingDeck() const;
    int RemainingCards() const { return RemainingDeck() + HandSize(); }
    int UsedDeck() const { return _totalDeck - RemainingCards(); }

    /// Starts a selection step and asks for the cards that the hand lacks; online they arrive later.
    void StartHand();
    bool IsAwaitingCards() const { return _awaitingCards; }
    void DrawCardsLocally(int amount);
    void ReceiveCards(const Cards& cards);
    /// Takes a played or discarded card off the table.
    void RemoveCardFromHand(FightCard& card);
    void RemoveView(const FightCard& card);
    void UpdateDeckCounter() const;
    virtual void AcceptSelection();

    void FindCombosInHand();
    /// Shakes the hand cards that the speciality combo still needs, or stops all shaking.
    void HighlightSpecialityCombo(bool on);
    /// Rebuilds the buff indicators from the student's bonuses and the lasting states.
    void HandleIndicators() const;

    engine::Event<> OnCardsSelected;
    engine::Event<> OnEnergyUpdated;
    engine::Event<int> OnHealthChanged;  ///< With the change that was asked for.
    engine::Event<CardController&> OnCardToggled;
    engine::Event<CardController&, int> OnCardDiscarded;  ///< With the energy gained.
    engine::Event<CardController&> OnCardHeld;

protected:
    virtual void SetOfflineDeck();

private:
    void HealthChanged(int delta) override { OnHealthChanged(delta); }
    void EnergyRemainingChanged() override;
    void SelectionCostChanged() override;
    void CardToggled(FightCard& card) override;
    void CardValuesChanged(FightCard& card) override;
    void CardNegated(FightCard& card) override;
    void CardRepeated(FightCard& card) override;
    void DamageDealt(int amount) override;
    void IndicatorShown(CardEffect effect, int amount, int turns) override;
    void IndicatorApplied(CardEffect effect, bool hide) override;

    void ToggleCard(CardController& view);
    void SwipeCard(CardController& view);
    void UpdateHighlightCombo();
    void KeepCardViewsReady();

    PlayerUIController& _playerUI;
    FightLink* _link;
    bool _isRemote = false;
    std::shared_ptr<player::StaffState> _student;
    std::optional<Fighter> _fighter;
    ComboHints _comboHints;
    std::map<const FightCard*, QPointer<CardController>> _views;
    int _totalDeck = 0;
    bool _awaitingCards = false;
};

}  // namespace fight
