#pragma once

#include "protocol/json/Json.h"

namespace progression {

/// How an amount changes a statistic. A bit set: a statistic keeps one value for each single bit.
NAMED_ENUM(StatisticUpdateMethod, None = 0, Set = 1, Accumulative = 2, Max = 4, Min = 8)

constexpr StatisticUpdateMethod operator|(StatisticUpdateMethod left, StatisticUpdateMethod right) {
    return static_cast<StatisticUpdateMethod>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool Includes(StatisticUpdateMethod methods, StatisticUpdateMethod method) {
    return (static_cast<int>(methods) & static_cast<int>(method)) != 0;
}

}  // namespace progression
