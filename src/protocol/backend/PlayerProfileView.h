#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace protocol {

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    std::uint32_t Version = 0;  ///< Rises with each reset of the statistic.
};
BOOST_DESCRIBE_STRUCT(StatisticValue, (), (StatisticName, Value, Version))

/// What everybody may know of a player.
struct PlayerProfileView {
    std::string DisplayName;  ///< Empty until one is chosen.
    std::string AvatarUrl;
    std::optional<std::string> CountryCode;  ///< Of the player's location, when the server gives one.
    std::vector<StatisticValue> Statistics;  ///< Filled in the friends list only.
};
BOOST_DESCRIBE_STRUCT(PlayerProfileView, (), (DisplayName, AvatarUrl, CountryCode, Statistics))

}  // namespace protocol
