#pragma once

#include <map>

#include "protocol/json/Json.h"

namespace player {

enum class ItemType { A = 0, B = 1, C = 2, D = 3 };
DESCRIBE_ENUM(ItemType, A, B, C, D)

/// Counted items kept on the device's side of the account.
struct PlayerInventory {
    std::map<ItemType, int> itemsAmount;

    int Count() const;
};

void to_json(protocol::Json& json, const PlayerInventory& inventory);
void from_json(const protocol::Json& json, PlayerInventory& inventory);

}  // namespace player
