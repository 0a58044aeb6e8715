#pragma once

#include <functional>
#include <vector>

#include "fight/cards/CardData.h"
#include "fight/cards/ComboType.h"
#include "player/state/CardState.h"

namespace fight {

class Fighter;

/// The marks put on a card while a round resolves. They are flags, and every card keeps `None`.
enum class SpecialState { None = 1, ResolveFirst = 2, CancelAnimation = 4, Counter = 8 };

/// One card during a fight: its definition, and everything that effects have changed about it.
class FightCard {
public:
    using Callback = std::function<void(FightCard& card, int effectValue)>;

    /// The state's level must be one of the definition's rows.
    FightCard(Fighter& owner, const CardData& data, player::CardState state);
    FightCard(const FightCard&) = delete;
    FightCard& operator=(const FightCard&) = delete;

    Fighter& Owner() const { return _owner; }
    const CardData& Data() const { return _data; }
    const player::CardState& State() const { return _state; }
    /// The card's own numbers at its level, untouched by the fight.
    const CardUpgradeData& Base() const { return _data.CardUpgradeData.at(_state.level); }
    CardEffect Effect() const { return _data.cardEffect; }
    CardType Type() const { return _data.cardType; }
    bool IsWildcard() const { return _data.IsWildCard(); }
    bool IsDefensive() const { return Effect() == CardEffect::block || Effect() == CardEffect::counter; }
    bool IsValidJoker() const { return Effect() == CardEffect::joker && !IsCancelled(); }

    int Cost() const;
    int EffectValue() const;
    int CardTypeDamageBonifier() const;

    void SetComboMultiplier(ComboType combo);
    /// Changes the value before the combo multiplier.
    void ModifyCardValue(int delta);
    /// Changes the value after the combo multiplier, for good.
    void ModifyDamageValue(int delta);
    void ModifyCardCost(int delta);
    void RecoverCardValue();
    void RecoverCardCost();

    bool HasSpecialState(SpecialState mark) const { return (_specialEffect & static_cast<int>(mark)) != 0; }
    bool IsCancelled() const { return HasSpecialState(SpecialState::CancelAnimation); }
    void ActivateSpecialEffect(SpecialState mark) { _specialEffect |= static_cast<int>(mark); }
    /// The callback runs right after the card's effect, also when that was cancelled.
    void AddSpecialStateCallback(int effectValue, Callback callback);

    /// A missing card is always beaten.
    bool WinsOver(const FightCard* other) const;
    /// Not symmetric: both devices of a match must ask the same card.
    bool Ties(const FightCard& other) const;
    /// Acts for the owner against `opponent`, or the other way round when the card was countered.
    void ApplyEffect(Fighter& opponent);

    /// The copy that a `repeat` card has made.
    FightCard* repeatedCard = nullptr;

private:
    struct CardSpecialState {
        int effectValue;
        Callback ApplySpecialState;
    };

    void ApplySpecialStatesCallbacks();
    void Change(int& field, int value);

    Fighter& _owner;
    const CardData& _data;
    player::CardState _state;
    int _costVariation = 0;
    int _comboMultiplier = 1;
    int _effectValueVariation = 0;
    int _damageValueVariation = 0;
    int _specialEffect = static_cast<int>(SpecialState::None);
    std::vector<CardSpecialState> _specialStateCallbacks;
};

/// Cards in order. A selection in progress holds null for an empty slot.
using FightCards = std::vector<FightCard*>;

std::vector<player::CardState> StatesOf(const FightCards& cards);

}  // namespace fight
