#pragma once

// Effects that install a state, which first acts in the next round.

#include "fight/effects/CardEffectBase.h"

namespace fight {

/// The own hand costs less.
struct CostDownCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// The opponent's hand costs more.
struct ExhaustionCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Each wild card that the opponent plays hurts it.
struct WoundCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Each own wild card heals.
struct OpportunistCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Stronger moves and a loss of health each round, until the fight ends.
struct BerzerkerCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// The opponent gains the card's value in place of the usual energy.
struct DemoralizeCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Pays health now to weaken the opponent's moves.
struct SacrificeCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Heals at the start of a round.
struct RegenerateCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

}  // namespace fight
