#pragma once

// Effects that change a fighter at once.

#include "fight/effects/CardEffectBase.h"

namespace fight {

/// The opponent loses the card's value in health.
struct DamageCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Heals, also above the initial health.
struct HealthCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Gives energy, also above the cap.
struct EnergyCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

}  // namespace fight
