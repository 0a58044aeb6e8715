#pragma once

#include "fight/cards/CardEffect.h"

namespace fight {

class FightCard;
class Fighter;

/// What a card does when its slot resolves: a stateless rule over the two fighters.
class CardEffectBase {
public:
    static const CardEffectBase& Of(CardEffect effect);

    virtual ~CardEffectBase() = default;

    /// `self` is the card's owner, unless the card was countered.
    virtual void ApplyEffect(FightCard& /*card*/, Fighter& /*self*/, Fighter& /*other*/) const {}
};

}  // namespace fight
