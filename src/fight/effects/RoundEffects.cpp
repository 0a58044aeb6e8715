/*
 * Resolves the effects that reach other cards of the same round. Except for feint, they find their
 * targets by slot: FromSlotOf gives a fighter's accepted cards from the acting card's position on,
 * OpposingCard takes the first of the other fighter's, and NextMove the first own card that is not
 * wild. The rules then change the damage of those cards, activate a special state on them or hang
 * a callback on them, and some also break the opponent's combo.
 */
#include "fight/effects/RoundEffects.h"

#include <algorithm>
#include <span>

#include "fight/rules/Fighter.h"

namespace fight {
namespace {

/// A fighter's accepted cards from the slot of `card` on.
std::span<FightCard* const> FromSlotOf(const FightCard& card, const Fighter& fighter) {
    const std::span<FightCard* const> cards = fighter.CardsSelected();
    // The position comes from the card's owner but is applied to `fighter`, who may have accepted
    // fewer cards. Slot 2 of three cards leaves the last one; with two cards, or for a card
    // without a position, the span is empty.
    const auto slot = card.Owner().PositionOf(card);
    return slot && *slot < std::ssize(cards) ? cards.subspan(*slot) : cards.first(0);
}

FightCard* OpposingCard(const FightCard& card, const Fighter& other) {
    const auto cards = FromSlotOf(card, other);
    return cards.empty() ? nullptr : cards.front();
}

FightCard* NextMove(const FightCard& card, const Fighter& self) {
    const auto cards = FromSlotOf(card, self);
    // The search begins at the card's own slot, so a card whose type is not Wild would find
    // itself.
    const auto found =
        std::ranges::find_if(cards, [](const FightCard* next) { return next->Type() != CardType::Wild; });
    return found == cards.end() ? nullptr : *found;
}

/// Shows an indicator on the card's owner, to pulse when that card acts.
void IndicateUntilPlayed(FightCard& card, CardEffect effect, int amount, bool hide) {
    card.Owner().Listener().IndicatorShown(effect, amount, 0);
    card.AddSpecialStateCallback(
        amount, [effect, hide](FightCard& played, int) { played.Owner().Listener().IndicatorApplied(effect, hide); });
}

}  // namespace

void AddDamageCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    if (FightCard* move = NextMove(card, self)) {
        move->ModifyDamageValue(card.EffectValue());
        IndicateUntilPlayed(*move, CardEffect::addDmg, card.EffectValue(), true);
    }
}

void MultiplyDamageCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    const auto cards = FromSlotOf(card, self);
    // When `self` owns the card, index 0 is the card itself and index 1 its direct successor.
    // Unlike NextMove, this does not look past a wild card in between.
    if (cards.size() < 2) return;
    FightCard& next = *cards[1];
    if (!next.IsWildcard() && next.Type() == card.Data().InteractsWith) {
        // The call takes a difference, so one is taken off the factor: a move of 4 with a factor
        // of 3 gets 4 * 2 = 8 more, 12 in all.
        next.ModifyDamageValue(next.EffectValue() * (card.EffectValue() - 1));
    }
}

void ResolveFirstCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    if (FightCard* move = NextMove(card, self)) {
        move->ActivateSpecialEffect(SpecialState::ResolveFirst);
        IndicateUntilPlayed(*move, CardEffect::resolveFirst, 0, true);
    }
}

void BlockCardEffect::ApplyEffect(FightCard& card, Fighter&, Fighter& other) const {
    FightCard* opposing = OpposingCard(card, other);
    // A repeat is judged by the move it copied. One that found no move to copy sets no card here,
    // so the pointer is tested again below.
    if (opposing && opposing->Effect() == CardEffect::repeat) opposing = opposing->repeatedCard;
    if (opposing && opposing->Effect() == CardEffect::attack) {
        opposing->ActivateSpecialEffect(SpecialState::CancelAnimation);
    }
}

void CounterCardEffect::ApplyEffect(FightCard& card, Fighter&, Fighter& other) const {
    FightCard* opposing = OpposingCard(card, other);
    if (opposing && opposing->Effect() == CardEffect::attack) opposing->ActivateSpecialEffect(SpecialState::Counter);
}

void NegateCardEffect::ApplyEffect(FightCard& card, Fighter&, Fighter& other) const {
    const FightCard* opposing = OpposingCard(card, other);
    for (FightCard* target : FromSlotOf(card, other)) {
        // Moves are left alone. A negate in the opposing slot is spared, so two that face each
        // other do not cancel one another, but one in a later slot is cancelled.
        if (!target->IsWildcard() || (target == opposing && target->Effect() == CardEffect::negate)) continue;
        target->ActivateSpecialEffect(SpecialState::CancelAnimation);
        if (target == opposing) other.Listener().CardNegated(*target);
        // A negated joker breaks the combo even if the other cards made it by themselves.
        if (target->Effect() == CardEffect::joker) other.ResetCombo();
    }
}

void DebilitatingBlowCardEffect::ApplyEffect(FightCard& card, Fighter&, Fighter& other) const {
    // Without an opposing card the loop below would find nothing either; leaving here keeps the
    // indicator from showing.
    if (!OpposingCard(card, other)) return;
    other.Listener().IndicatorShown(CardEffect::debilitatingBlow, -card.EffectValue(), 0);
    for (FightCard* target : FromSlotOf(card, other)) {
        if (target->Type() != CardType::Wild) target->ModifyDamageValue(-card.EffectValue());
    }
}

void FeintCardEffect::ApplyEffect(FightCard&, Fighter&, Fighter& other) const {
    if (other.LastComboType() == ComboType::NoCombo) {
        other.Listener().IndicatorShown(CardEffect::feint, 0, 0);
        return;
    }
    // The indicator hangs on the last accepted card and pulses when that card acts. `back()` needs
    // at least one card, which rests on the combo test above.
    IndicateUntilPlayed(*other.CardsSelected().back(), CardEffect::feint, 0, false);
    other.ResetCombo();
}

void RepeatCardEffect::ApplyEffect(FightCard& card, Fighter& self, Fighter&) const {
    // The copy is a separate card built from the move's state, so the move keeps its own slot. The
    // listener is told even when no move follows and nothing was copied.
    if (const FightCard* move = NextMove(card, self)) card.repeatedCard = &self.InstantiateCard(move->State());
    self.Listener().CardRepeated(card);
}

}  // namespace fight
