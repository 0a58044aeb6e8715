#pragma once

#include "fight/cards/CardEffect.h"

namespace fight {

class FightCard;

/// How the rules tell a display what happens to one fighter. No outcome depends on a listener.
class FighterListener {
public:
    virtual ~FighterListener() = default;

    virtual void HealthChanged(int /*delta*/) {}
    virtual void EnergyRemainingChanged() {}
    /// A card went into a selection slot or came out of it.
    virtual void CardToggled(FightCard&) {}
    virtual void SelectionCostChanged() {}
    virtual void CardValuesChanged(FightCard&) {}
    /// A card that is already face up was negated.
    virtual void CardNegated(FightCard&) {}
    /// A `repeat` card gives way to its copy, or to nothing.
    virtual void CardRepeated(FightCard&) {}
    virtual void DamageDealt(int /*amount*/) {}
    virtual void IndicatorShown(CardEffect, int /*amount*/, int /*turns*/) {}
    virtual void IndicatorApplied(CardEffect, bool /*hide*/) {}
};

}  // namespace fight
