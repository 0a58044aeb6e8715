/*
 * Edits a deck held as lines of card, class and amount, and enforces the limits on each added
 * copy. The totals are summed from the lines on every call, so there is no separate counter to
 * keep in step.
 */
#include "progression/deck/WorkingDeck.h"

#include <algorithm>

namespace progression {

namespace {

// A line is identified by card and class together, so the same card ID in two classes makes two
// lines.
auto FindDeckLine(auto& lines, const std::string& cardID, fight::CardClass cardClass) {
    return std::ranges::find_if(lines,
                                [&](const auto& line) { return line.cardID == cardID && line.cardClass == cardClass; });
}

}  // namespace

int WorkingDeck::Count() const {
    int count = 0;
    for (const auto& line : _lines) count += line.amount;
    return count;
}

int WorkingDeck::CountOf(fight::CardClass cardClass) const {
    int count = 0;
    for (const auto& line : _lines) count += line.cardClass == cardClass ? line.amount : 0;
    return count;
}

int WorkingDeck::CopiesOf(const std::string& cardID, fight::CardClass cardClass) const {
    const auto line = FindDeckLine(_lines, cardID, cardClass);
    return line == _lines.end() ? 0 : line->amount;
}

// Removing the single copy of A from A, B and adding it again gives B, A, which is not a change.
bool WorkingDeck::DiffersFrom(const Lines& saved) const {
    return !std::ranges::is_permutation(_lines, saved);
}

// The order of the checks decides which refusal the player sees: deck size, then class, then
// copies. With MaxPerMoveCard at 3 and room elsewhere, the fourth copy gives MoveExceeded. A
// refused card leaves the deck untouched.
std::optional<DeckRefusal> WorkingDeck::Add(const std::string& cardID, fight::CardClass cardClass) {
    const bool isWild = cardClass == fight::CardClass::wild;
    if (Count() >= _limits.AmountOfCards) return DeckRefusal::CardsExceeded;
    if (CountOf(cardClass) >= (isWild ? _limits.MaxWildCards : _limits.MaxPerColorCard)) {
        return isWild ? DeckRefusal::WildCardsExceeded : DeckRefusal::ColorExceeded;
    }

    const auto line = FindDeckLine(_lines, cardID, cardClass);
    if (line == _lines.end()) {
        _lines.push_back({cardID, cardClass, 1});
    } else if (line->amount >= _limits.MaxPerMoveCard) {
        return DeckRefusal::MoveExceeded;
    } else {
        ++line->amount;
    }
    return std::nullopt;
}

void WorkingDeck::Remove(const std::string& cardID, fight::CardClass cardClass) {
    const auto line = FindDeckLine(_lines, cardID, cardClass);
    if (line != _lines.end() && --line->amount <= 0) _lines.erase(line);
}

}  // namespace progression
