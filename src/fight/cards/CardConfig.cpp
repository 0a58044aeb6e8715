#include "fight/cards/CardConfig.h"

namespace fight {

const CardData* CardConfig::Find(const std::string& cardID) const {
    const auto found = Cards.find(cardID);
    return found == Cards.end() ? nullptr : &found->second;
}

}  // namespace fight
