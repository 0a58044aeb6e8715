/*
 * Plans one slot as a queue of beats and hands them out one at a time. Beats for repeating cards
 * are queued on construction. The meeting of the two final cards is planned only when Next finds
 * the queue empty, so it sees what the earlier beats changed once the caller has passed them to
 * Apply. Next does the planning and Apply changes the fight, so the two must alternate.
 */
#include "fight/rules/SlotResolution.h"

namespace fight {
namespace {

using Kind = SlotBeat::Kind;

// An opposing negate stops the repeat even when that negate is itself cancelled, as only its
// effect is looked at.
bool Repeats(const FightCard* card, const FightCard* opposing) {
    return card && card->Effect() == CardEffect::repeat && !card->IsCancelled() &&
           !(opposing && opposing->Effect() == CardEffect::negate);
}

bool StrikesFirst(const FightCard& card) {
    return card.HasSpecialState(SpecialState::ResolveFirst);
}

SlotBeat SharedMove(FightCard& card, FightCard& other) {
    return {.kind = Kind::Move, .card = &card, .other = &other, .besideWildCard = true, .endsAct = true};
}

}  // namespace

SlotResolution::SlotResolution(Fighter& first, Fighter& second, int slot, HasSegment hasSegment)
    : _first(first),
      _second(second),
      _firstCard(first.SelectedAt(slot)),
      _secondCard(second.SelectedAt(slot)),
      _hasSegment(std::move(hasSegment)),
      _firstRepeats(Repeats(_firstCard, _secondCard)),
      _secondRepeats(Repeats(_secondCard, _firstCard)) {
    // The repeat answers were fixed above, before any effect ran. If the first repeat cancels the
    // second card, the second repeat beat is still handed out.
    if (_firstRepeats) _beats.push_back({.kind = Kind::Move, .card = _firstCard, .other = _secondCard});
    if (_secondRepeats) _beats.push_back({.kind = Kind::Move, .card = _secondCard, .other = _firstCard});
}

std::optional<SlotBeat> SlotResolution::Next() {
    // Checked here, and not by whoever notices first, so that a slow device applies no more effects than a fast one.
    if (_first.KnockedOut() || _second.KnockedOut()) return std::nullopt;
    // The flag keeps a slot that has run dry from being planned again.
    if (_beats.empty() && !_pairPlanned) PlanPair();
    while (!_beats.empty()) {
        const SlotBeat beat = _beats.front();
        _beats.pop_front();
        // Cancellation is read as the beat is taken, so a card cancelled by the beat before it
        // loses its turn.
        if (!beat.skippedWhenCancelled || !beat.card->IsCancelled()) return beat;
    }
    return std::nullopt;
}

void SlotResolution::Apply(const SlotBeat& beat) const {
    // A Pair beat may carry a null card, so it has to leave before the dereference below.
    if (beat.kind == Kind::Pair || beat.kind == Kind::Tie) return;
    beat.card->ApplyEffect(OpponentOf(*beat.card));
    if (beat.kind == Kind::Together) beat.other->ApplyEffect(OpponentOf(*beat.other));
}

Fighter& SlotResolution::OpponentOf(const FightCard& card) const {
    return &card.Owner() == &_first ? _second : _first;
}

void SlotResolution::PlanPair() {
    _pairPlanned = true;
    // From here on a repeat card is replaced by its copy. A repeat without a copy counts as an
    // empty place.
    FightCard* first = _firstRepeats ? _firstCard->repeatedCard : _firstCard;
    FightCard* second = _secondRepeats ? _secondCard->repeatedCard : _secondCard;
    if (!first && !second) return;
    _beats.push_back({.kind = Kind::Pair, .card = first, .other = second});

    if (!first || !second) {
        PlanWin(first ? *first : *second, nullptr);
    } else if (first->Ties(*second)) {
        _beats.push_back({.kind = Kind::Tie, .card = first, .other = second});
    } else if (first->IsWildcard() && second->IsWildcard()) {
        PlanWildCards(*first, *second);
    } else if (first->IsWildcard()) {
        PlanWildAgainstMove(*first, *second);
    } else if (second->IsWildcard()) {
        PlanWildAgainstMove(*second, *first);
    } else if (first->WinsOver(second)) {
        PlanWin(*first, second);
    } else {
        PlanWin(*second, first);
    }
}

// Queues the winner's move, unless it is defensive. A loser that strikes first moves before a
// winner that does not.
void SlotResolution::PlanWin(FightCard& winner, FightCard* loser) {
    if (winner.IsDefensive()) return;
    if (loser && StrikesFirst(*loser) && !StrikesFirst(winner)) {
        // This goes one level deep at most: the card passed as loser here does not strike first.
        PlanWin(*loser, &winner);
        // PlanPair also names the second card winner when neither beats the other. Such a card
        // gets no move after the early strike.
        if (!winner.WinsOver(loser)) return;
    }
    _beats.push_back({.kind = Kind::Move, .card = &winner, .other = loser, .endsAct = true});
}

void SlotResolution::PlanWildAgainstMove(FightCard& wild, FightCard& move) {
    const auto plan = [this](FightCard& card, FightCard& other) {
        _beats.emplace_back(SharedMove(card, other)).skippedWhenCancelled = true;
    };
    if (StrikesFirst(move)) {
        // A defensive wild card gets no turn after a move that strikes first, but against other
        // moves it acts before them.
        plan(move, wild);
        if (!wild.IsDefensive()) plan(wild, move);
    } else {
        plan(wild, move);
        plan(move, wild);
    }
}

void SlotResolution::PlanWildCards(FightCard& first, FightCard& second) {
    const bool firstNegates = first.Effect() == CardEffect::negate;
    const bool secondNegates = second.Effect() == CardEffect::negate;
    if (first.IsDefensive() || second.IsDefensive()) {
        // One card acts here, the one opposite the defensive card. If both are defensive, the
        // second acts.
        _beats.push_back(first.IsDefensive() ? SharedMove(second, first) : SharedMove(first, second));
    } else if (firstNegates != secondNegates) {
        // Even a negate that was itself cancelled keeps the card opposite from acting.
        _beats.push_back(firstNegates ? SharedMove(first, second) : SharedMove(second, first));
    } else if (_hasSegment(first) == _hasSegment(second)) {
        _beats.emplace_back(SharedMove(first, second)).kind = Kind::Together;
    } else {
        FightCard& shown = _hasSegment(first) ? first : second;
        FightCard& unseen = _hasSegment(first) ? second : first;
        // The act ends with the second of the two beats, so the flag is cleared on the first.
        _beats.emplace_back(SharedMove(shown, unseen)).endsAct = false;
        _beats.emplace_back(SharedMove(unseen, shown)).kind = Kind::Instant;
    }
}

}  // namespace fight
