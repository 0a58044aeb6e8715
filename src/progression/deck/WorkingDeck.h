#pragma once

#include <optional>
#include <vector>

#include "player/state/DeckCardState.h"
#include "progression/deck/DeckConfiguration.h"

namespace progression {

/// Why a card cannot join a deck. Each name ends the text key "DeckManagement.…".
NAMED_ENUM(DeckRefusal, CardsExceeded, ColorExceeded, WildCardsExceeded, MoveExceeded)

/// A copy of a deck while it is being edited.
class WorkingDeck {
public:
    using Lines = std::vector<player::DeckCardState>;

    WorkingDeck() = default;
    WorkingDeck(DeckConfiguration limits, Lines lines) : _limits(limits), _lines(std::move(lines)) {}

    const DeckConfiguration& Limits() const { return _limits; }
    const Lines& GetLines() const { return _lines; }
    int Count() const;
    int CountOf(fight::CardClass cardClass) const;
    int CopiesOf(const std::string& cardID, fight::CardClass cardClass) const;
    bool CanBeSaved() const { return Count() == _limits.AmountOfCards; }
    /// The order of the lines does not matter.
    bool DiffersFrom(const Lines& saved) const;

    /// Adds one copy, or gives the first limit that forbids it.
    std::optional<DeckRefusal> Add(const std::string& cardID, fight::CardClass cardClass);
    /// Removes one copy, and the line with its last.
    void Remove(const std::string& cardID, fight::CardClass cardClass);

private:
    DeckConfiguration _limits;
    Lines _lines;
};

}  // namespace progression
