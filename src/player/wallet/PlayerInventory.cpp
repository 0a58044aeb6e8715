/*
 * Totals the item amounts and converts them to and from JSON.
 */
#include "player/wallet/PlayerInventory.h"

namespace player {

int PlayerInventory::Count() const {
    int total = 0;
    for (const auto& [type, amount] : itemsAmount) total += amount;
    return total;
}

protocol::Json PlayerInventory::WriteJson() const {
    // Count is written but not read back, because it follows from the amounts: 2 of A and 3 of C
    // give 5.
    return {{"itemsAmount", protocol::ToJson(itemsAmount)}, {"Count", Count()}};
}

void PlayerInventory::ReadJson(const protocol::Json& json) {
    auto members = protocol::FromJson<std::map<std::string, protocol::Json>>(json);
    protocol::ReadJson(members["itemsAmount"], itemsAmount);
}

}  // namespace player
