#pragma once

#include <vector>

#include "progression/statistics/StatisticType.h"
#include "progression/statistics/StatisticUpdateMethod.h"
#include "tools/events/GameEvents.h"

namespace progression {

/// How one game event feeds one statistic.
struct StatisticEvent {
    tools::GameEvents event;
    StatisticType statistic;
    StatisticUpdateMethod methods;
    /// The event's parameters that each get a statistic of their own, "FightsWon_Ranked" beside "FightsWon".
    std::vector<const char*> parameterKeys;
};

const std::vector<StatisticEvent>& StatisticEvents();

}  // namespace progression
