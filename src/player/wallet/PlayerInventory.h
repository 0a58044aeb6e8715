#pragma once

#include <map>

#include "protocol/json/Json.h"

namespace player {

NAMED_ENUM(ItemType, A = 0, B = 1, C = 2, D = 3)

/// Counted items kept on the device's side of the account.
struct PlayerInventory {
    std::map<ItemType, int> itemsAmount;

    int Count() const;

    protocol::Json WriteJson() const;
    void ReadJson(const protocol::Json& json);
};

}  // namespace player
