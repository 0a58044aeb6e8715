/*
 * Turns the configured starting card ids into card states, drawing a class for each entry
 * separately, so a repeated id can come out in different classes.
 */
#include "player/config/PlayerConfig.h"

#include "fight/cards/CardData.h"

namespace player {

std::vector<CardState> PlayerConfig::StartingCards() const {
    std::vector<CardState> cards;
    for (const std::string& id : startingCards) cards.emplace_back(id, fight::CardData::GetRandomCardClass(), 0);
    return cards;
}

}  // namespace player
