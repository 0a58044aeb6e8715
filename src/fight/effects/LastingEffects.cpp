/*
 * Turns a card into a PlayerSpecialState, made of an effect, a value, a number of turns and an
 * action, and stores it on one fighter in one of three lists. The value and its sign are fixed at
 * that point. The action later gets the fighter and the amount: in the Selection list it works on
 * the drawn hand or the energy, in Fight on the accepted cards, in Health on the fighter's health.
 * Sacrifice alone also changes a fighter at once.
 */
#include "fight/effects/LastingEffects.h"

#include <limits>

#include "fight/rules/Fighter.h"

namespace fight {
namespace {

constexpr int c_berzerkerHealthPerRound = 3;
constexpr int c_sacrificeHealth = 5;
// The largest int serves as a turn count that a fight does not use up, so an endless state needs
// no flag of its own.
constexpr int c_wholeFight = std::numeric_limits<int>::max();

using StateAction = void (*)(Fighter&, int);

/// A state that lasts for the card's duration and pulses its indicator each time it acts.
PlayerSpecialState PulsingState(const FightCard& card, int value, StateAction action) {
    // The lambda holds the effect and the action but not the card, so the state does not depend on
    // the card still existing when it acts.
    const CardEffect effect = card.Effect();
    return {effect, value, card.Base().duration, [effect, action](Fighter& fighter, int amount) {
                fighter.Listener().IndicatorApplied(effect, false);
                action(fighter, amount);
            }};
}

/// A state under which each accepted wild card changes its owner's health as it acts.
PlayerSpecialState HealthPerWildCard(const FightCard& card, int value) {
    const CardEffect effect = card.Effect();
    const auto changeHealth = [effect](FightCard& played, int amount) {
        played.Owner().Listener().IndicatorApplied(effect, false);
        played.Owner().ModifyHealth(amount);
    };
    // The work is done in two steps: the state's action only hangs a callback on each accepted
    // wild card, and the health changes when that card acts. Under a wound of 3, two wild cards
    // cost 3 each, 6 in all.
    return {effect, value, card.Base().duration, [changeHealth](Fighter& fighter, int amount) {
                for (FightCard* accepted : fighter.CardsSelected()) {
                    if (accepted->IsWildcard()) accepted->AddSpecialStateCallback(amount, changeHealth);
                }
            }};
}

void ChangeHandCost(Fighter& fighter, int delta) {
    for (FightCard* card : fighter.DrawnCards()) card->ModifyCardCost(delta);
}

void StrengthenHandMoves(Fighter& fighter, int delta) {
    for (FightCard* card : fighter.DrawnCards()) {
        if (!card->IsWildcard()) card->ModifyCardValue(delta);
    }
}

void ChangeAcceptedDamage(Fighter& fighter, int delta) {
    for (FightCard* card : fighter.CardsSelected()) {
        if (!card->IsWildcard()) card->ModifyDamageValue(delta);
    }
}

void ReplaceEnergyGain(Fighter& fighter, int gain) {
    // The sum takes the usual gain as already added and takes it out again. With 4 energy kept, a
    // usual gain of 3 and a card value of 1, 7 becomes 7 + 1 - 3 = 5, as if only 1 had been
    // gained.
    fighter.SetEnergyRemaining(fighter.EnergyRemaining() + gain - fighter.Config().PlayerEnergyReceivedPerTurn);
}

void Heal(Fighter& fighter, int amount) {
    fighter.ModifyHealth(amount);
}

}  // namespace

void CostDownCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    // Shares its action with exhaustion and differs by the sign: a value of 2 is passed on as -2
    // for each drawn card.
    self.AddPlayerSpecialState(StateList::Selection, PulsingState(card, -card.EffectValue(), ChangeHandCost));
}

void ExhaustionCardEffect::ApplyEffect(FightCard& card, Fighter&, Fighter& other) const {
    other.AddPlayerSpecialState(StateList::Selection, PulsingState(card, card.EffectValue(), ChangeHandCost));
}

void WoundCardEffect::ApplyEffect(FightCard& card, Fighter&, Fighter& other) const {
    other.AddPlayerSpecialState(StateList::Fight, HealthPerWildCard(card, -card.EffectValue()));
}

void OpportunistCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    self.AddPlayerSpecialState(StateList::Fight, HealthPerWildCard(card, card.EffectValue()));
}

void BerzerkerCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    // The drain has no value of its own, so that the indicator shows the extra damage alone.
    self.AddPlayerSpecialState(StateList::Health, {CardEffect::berzerker, 0, c_wholeFight, [](Fighter& fighter, int) {
                                                       fighter.ModifyHealth(-c_berzerkerHealthPerRound);
                                                   }});
    PlayerSpecialState fury = PulsingState(card, card.EffectValue(), StrengthenHandMoves);
    // PulsingState has filled in the card's own duration; it is replaced so that the stronger
    // moves last as long as the drain.
    fury.turns = c_wholeFight;
    self.AddPlayerSpecialState(StateList::Selection, std::move(fury));
}

void DemoralizeCardEffect::ApplyEffect(FightCard& card, Fighter&, Fighter& other) const {
    // Two such states acting together would each take out the usual gain: with a gain of 3 and two
    // values of 1, the round would bring 3 - 2 - 2 = -1. Hence they must not add up.
    other.AddPlayerSpecialState(StateList::Selection, PulsingState(card, card.EffectValue(), ReplaceEnergyGain),
                                /*accumulable=*/false);
}

void SacrificeCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const {
    // The price is fixed, whatever the card's value; only the weakening follows that value.
    self.ModifyHealth(-c_sacrificeHealth);
    other.AddPlayerSpecialState(StateList::Fight, PulsingState(card, -card.EffectValue(), ChangeAcceptedDamage));
}

void RegenerateCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    self.AddPlayerSpecialState(StateList::Health, PulsingState(card, card.EffectValue(), Heal));
}

}  // namespace fight
