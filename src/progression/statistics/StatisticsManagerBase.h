#pragma once

#include <map>
#include <string>

#include "progression/statistics/StatisticUpdateMethod.h"

namespace progression {

/// One store of statistics: for each id, one whole number per update method.
class StatisticsManagerBase {
public:
    /// Applies the amount to every method whose bit is set.
    void UpdateRecord(const std::string& id, int amount, StatisticUpdateMethod methods);
    /// 0 for an unknown id, and for a combination of methods.
    int GetRecord(const std::string& id, StatisticUpdateMethod method) const;
    void ClearStatistics() { _statistics.clear(); }

private:
    std::map<std::string, std::map<StatisticUpdateMethod, int>> _statistics;

    BOOST_DESCRIBE_CLASS(StatisticsManagerBase, (), (), (), (_statistics))
};

}  // namespace progression
