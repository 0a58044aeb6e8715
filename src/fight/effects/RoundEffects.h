#pragma once

// Effects on other cards of the same round.

#include "fight/effects/CardEffectBase.h"

namespace fight {

/// The next move deals more.
struct AddDamageCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Multiplies the card in the very next slot, if it is the right move.
struct MultiplyDamageCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// The next move strikes before the card that beats it, and does not tie.
struct ResolveFirstCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Cancels the opposing attack, or the copy of an opposing repeat.
struct BlockCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Turns the opposing attack against its owner. It does not see through a repeat.
struct CounterCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Cancels the opponent's wild cards from this slot on, except a negate directly opposite.
struct NegateCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Weakens the opponent's moves from this slot on.
struct DebilitatingBlowCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Takes the opponent's combo away.
struct FeintCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

/// Gives way to a fresh copy of the next move.
struct RepeatCardEffect final : CardEffectBase {
    void ApplyEffect(FightCard& card, Fighter& self, Fighter& other) const override;
};

}  // namespace fight
