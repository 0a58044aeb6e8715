#pragma once

#include "protocol/json/Json.h"

namespace progression {

/// The limits that every student's deck keeps to.
struct DeckConfiguration {
    /// A deck is saved only with exactly this many cards.
    int AmountOfCards = 0;
    int MaxPerColorCard = 0;
    /// Copies of one card in one class.
    int MaxPerMoveCard = 0;
    int MaxWildCards = 0;
};
BOOST_DESCRIBE_STRUCT(DeckConfiguration, (), (AmountOfCards, MaxPerColorCard, MaxPerMoveCard, MaxWildCards))

}  // namespace progression
