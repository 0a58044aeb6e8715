/*
 * Maps a card's effect to the rule that carries it out. Of picks a class in its switch and
 * TheEffect hands out the one shared instance of it, so callers get a reference that they neither
 * own nor free. Effects that do nothing when their slot resolves get the base class, whose
 * ApplyEffect is empty.
 */
#include "fight/effects/CardEffectBase.h"

#include "fight/effects/ImmediateEffects.h"
#include "fight/effects/LastingEffects.h"
#include "fight/effects/RoundEffects.h"

namespace fight {
namespace {

// Each effect class has its own static, built at first use. It is const and shared by every fight,
// so what an effect has to remember belongs in the card or the fighters.
template <class Effect>
const CardEffectBase& TheEffect() {
    static const Effect effect;
    return effect;
}

}  // namespace

const CardEffectBase& CardEffectBase::Of(CardEffect effect) {
    // Without a default case, a compiler that checks enumerations can point out an effect that was
    // added but not listed.
    switch (effect) {
        // These four share one damage rule, yet block and counter test for `attack` alone.
        case CardEffect::attack:
        case CardEffect::punch:
        case CardEffect::kick:
        case CardEffect::grapple: return TheEffect<DamageCardEffect>();
        case CardEffect::health: return TheEffect<HealthCardEffect>();
        case CardEffect::energy: return TheEffect<EnergyCardEffect>();
        case CardEffect::addDmg: return TheEffect<AddDamageCardEffect>();
        case CardEffect::duplicateDmg: return TheEffect<MultiplyDamageCardEffect>();
        case CardEffect::resolveFirst: return TheEffect<ResolveFirstCardEffect>();
        case CardEffect::block: return TheEffect<BlockCardEffect>();
        case CardEffect::counter: return TheEffect<CounterCardEffect>();
        case CardEffect::negate: return TheEffect<NegateCardEffect>();
        case CardEffect::costDown: return TheEffect<CostDownCardEffect>();
        case CardEffect::wound: return TheEffect<WoundCardEffect>();
        case CardEffect::berzerker: return TheEffect<BerzerkerCardEffect>();
        case CardEffect::exhaustion: return TheEffect<ExhaustionCardEffect>();
        case CardEffect::debilitatingBlow: return TheEffect<DebilitatingBlowCardEffect>();
        case CardEffect::feint: return TheEffect<FeintCardEffect>();
        case CardEffect::demoralize: return TheEffect<DemoralizeCardEffect>();
        case CardEffect::opportunist: return TheEffect<OpportunistCardEffect>();
        case CardEffect::sacrifice: return TheEffect<SacrificeCardEffect>();
        case CardEffect::regenerate: return TheEffect<RegenerateCardEffect>();
        case CardEffect::repeat: return TheEffect<RepeatCardEffect>();
        case CardEffect::joker:     // Counts in combos.
        case CardEffect::zeroCost:  // Counts in the cost of a selection.
            break;
    }
    return TheEffect<CardEffectBase>();
}

}  // namespace fight
