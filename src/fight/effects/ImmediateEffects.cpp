/*
 * Applies damage, healing and energy to the fighters as soon as a card resolves, with the amount
 * taken from its EffectValue and no lasting state installed.
 */
#include "fight/effects/ImmediateEffects.h"

#include <algorithm>

#include "fight/rules/Fighter.h"

namespace fight {

void DamageCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const {
    // Read once, so the records, the health loss and the listener share one number.
    const int damage = card.EffectValue();
    self.HighestDamageDone = std::max(self.HighestDamageDone, damage);
    self.DamageDoneInRound += damage;
    other.ModifyHealth(-damage);
    self.Listener().DamageDealt(damage);
}

void HealthCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    self.ModifyHealth(card.EffectValue());
}

void EnergyCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    self.SetEnergyRemaining(self.EnergyRemaining() + card.EffectValue());
}

}  // namespace fight
