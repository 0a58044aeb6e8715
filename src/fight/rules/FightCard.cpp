/*
 * Computes a card's current cost and value from its fixed data and the adjustments gathered during
 * the fight, and decides how it fares against another card. The adjustments are stored apart from
 * the base numbers, so resetting them brings the card's own values back. Each change to them goes
 * through one method that tells the owner's listener.
 */
#include "fight/rules/FightCard.h"

#include <algorithm>

#include "fight/effects/CardEffectBase.h"
#include "fight/rules/Fighter.h"

namespace fight {

FightCard::FightCard(Fighter& owner, const CardData& data, player::CardState state)
    : _owner(owner), _data(data), _state(std::move(state)) {}

int FightCard::Cost() const {
    // Only the result is clamped, not the variation: a base cost of 2 with -3 gives 0, and a later
    // +2 gives 1.
    return std::max(0, Base().cost + _costVariation);
}

int FightCard::EffectValue() const {
    // Clamping before the multiplier keeps a combo from enlarging a negative value. Base 4,
    // variation -1, bonus 2, multiplier 2 and damage variation -3 give 2 * 5 - 3 = 7.
    const int value = std::max(0, Base().effectValue + _effectValueVariation + CardTypeDamageBonifier());
    return std::max(0, _damageValueVariation + _comboMultiplier * value);
}

int FightCard::CardTypeDamageBonifier() const {
    return _owner.Profile().DamageBonifier(Type());
}

void FightCard::SetComboMultiplier(ComboType combo) {
    Change(_comboMultiplier, MultiplierOf(combo));
}
void FightCard::ModifyCardValue(int delta) {
    Change(_effectValueVariation, _effectValueVariation + delta);
}
void FightCard::ModifyDamageValue(int delta) {
    Change(_damageValueVariation, _damageValueVariation + delta);
}
void FightCard::ModifyCardCost(int delta) {
    Change(_costVariation, _costVariation + delta);
}
void FightCard::RecoverCardValue() {
    Change(_effectValueVariation, 0);
}
void FightCard::RecoverCardCost() {
    Change(_costVariation, 0);
}

void FightCard::Change(int& field, int value) {
    // Stored before the listener is told, so that it reads the new cost or value.
    field = value;
    _owner.Listener().CardValuesChanged(*this);
}

void FightCard::AddSpecialStateCallback(int effectValue, Callback callback) {
    _specialStateCallbacks.push_back({effectValue, std::move(callback)});
}

void FightCard::ApplySpecialStatesCallbacks() {
    // The callbacks are not removed after running. One must not add another to the same card,
    // because the growing vector would invalidate this loop.
    for (const auto& callback : _specialStateCallbacks) callback.ApplySpecialState(*this, callback.effectValue);
}

bool FightCard::WinsOver(const FightCard* other) const {
    return !other || _data.WinsAgainstType() == other->Type();
}

bool FightCard::Ties(const FightCard& other) const {
    if (HasSpecialState(SpecialState::ResolveFirst) != other.HasSpecialState(SpecialState::ResolveFirst)) return false;
    // Only this card's effect is checked for an attack, so an attacking Punch ties with a
    // non-attacking Punch but not the other way round.
    return (Effect() == CardEffect::attack && Type() == other.Type()) || (IsDefensive() && other.IsDefensive());
}

void FightCard::ApplyEffect(Fighter& opponent) {
    if (!IsCancelled()) {
        const bool countered = HasSpecialState(SpecialState::Counter);
        CardEffectBase::Of(Effect()).ApplyEffect(*this, countered ? opponent : _owner, countered ? _owner : opponent);
    }
    ApplySpecialStatesCallbacks();
}

std::vector<player::CardState> StatesOf(const FightCards& cards) {
    std::vector<player::CardState> states;
    for (const FightCard* card : cards) {
        if (card) states.push_back(card->State());
    }
    return states;
}

}  // namespace fight
