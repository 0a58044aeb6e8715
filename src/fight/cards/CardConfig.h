#pragma once

#include <string>

#include "fight/cards/CardData.h"
#include "progression/deck/DeckConfiguration.h"

namespace player {
struct CardState;
}

namespace fight {

/// The card catalogue and the deck limits: the title-data document "CardsConfig".
struct CardConfig {
    progression::DeckConfiguration DeckConfiguration;
    protocol::OrderedMap<std::string, CardData> Cards;

    /// Null for an unknown id.
    const CardData* Find(const std::string& cardID) const;
    /// Whether the id, the class and the level all exist. Ask it of any card that another device names.
    bool Holds(const player::CardState& card) const;
};
BOOST_DESCRIBE_STRUCT(CardConfig, (), (DeckConfiguration, Cards))

}  // namespace fight
