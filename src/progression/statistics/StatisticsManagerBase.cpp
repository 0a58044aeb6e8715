/*
 * Keeps each method's value of a statistic apart, so that one amount can feed a sum, a maximum and
 * a minimum at once.
 */
#include "progression/statistics/StatisticsManagerBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace progression {

namespace {

int CombineRecord(StatisticUpdateMethod method, int value, int amount) {
    switch (method) {
        case StatisticUpdateMethod::Accumulative:
            // Added in 64 bits and then clamped, so a full counter stays at the limit instead of
            // overflowing.
            return static_cast<int>(std::clamp<std::int64_t>(
                std::int64_t{value} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        case StatisticUpdateMethod::Max: return std::max(value, amount);
        case StatisticUpdateMethod::Min: return std::min(value, amount);
        default: return amount;
    }
}

}  // namespace

void StatisticsManagerBase::UpdateRecord(const std::string& id, int amount, StatisticUpdateMethod methods) {
    using enum StatisticUpdateMethod;
    auto& values = _statistics[id];
    for (const StatisticUpdateMethod method : {Set, Accumulative, Max, Min}) {
        if (!Includes(methods, method)) continue;
        // The first amount is stored as it is, since a minimum started from 0 would never rise to
        // it. Amounts 5 and then 3 leave Set 3, Accumulative 8, Max 5 and Min 3.
        const auto [entry, isFirst] = values.try_emplace(method, amount);
        if (!isFirst) entry->second = CombineRecord(method, entry->second, amount);
    }
}

int StatisticsManagerBase::GetRecord(const std::string& id, StatisticUpdateMethod method) const {
    const auto values = _statistics.find(id);
    if (values == _statistics.end()) return 0;
    const auto value = values->second.find(method);
    return value == values->second.end() ? 0 : value->second;
}

}  // namespace progression
