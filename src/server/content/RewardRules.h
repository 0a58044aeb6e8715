#pragma once

#include <string_view>

#include "protocol/json/Json.h"

// The little that the server must know of the game's rewards in order never to send one that cannot be granted.

namespace server {

/// Whether an item with this first tag can be the prize of a gacha or part of a bundle.
bool IsGrantableRewardType(std::string_view name);
bool IsCardPackReward(const protocol::Json& reward);
/// The "rewards" of a bundle. Throws `protocol::JsonError` unless they are a list of rewards that is not empty.
const protocol::Json& CheckedRewards(const protocol::Json& bundle);

}  // namespace server
