/*
 * Looks cards up by id and checks a card's state against the catalogue. Levels count from 0, so a
 * card with 5 upgrade rows holds levels 0 to 4.
 */
#include "fight/cards/CardConfig.h"

#include "player/state/CardState.h"

namespace fight {

const CardData* CardConfig::Find(const std::string& cardID) const {
    const auto found = Cards.find(cardID);
    return found == Cards.end() ? nullptr : &found->second;
}

bool CardConfig::Holds(const player::CardState& card) const {
    const CardData* data = Find(card.cardID);
    return data && card.level >= 0 && card.level < data->CardMaxLevel() && card.cardClass >= CardClass::class1 &&
           card.cardClass <= CardClass::wild;
}

}  // namespace fight
