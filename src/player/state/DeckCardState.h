#pragma once

#include <string>

#include "fight/cards/CardClass.h"
#include "protocol/json/Json.h"

namespace player {

/// One line of a student's deck.
struct DeckCardState {
    std::string cardID;
    fight::CardClass cardClass = fight::CardClass::class1;
    int amount = 0;

    bool operator==(const DeckCardState&) const = default;
};
BOOST_DESCRIBE_STRUCT(DeckCardState, (), (cardID, cardClass, amount))

}  // namespace player
