#pragma once

#include <vector>

#include "progression/rewards/DailyRewardsBundle.h"

namespace progression {

/// A run of days: one cycle of the calendar, or a season.
struct DailyRewardData {
    std::vector<DailyRewardsBundle> rewardsPerDay;

    int DayCount() const { return static_cast<int>(rewardsPerDay.size()); }
};
BOOST_DESCRIBE_STRUCT(DailyRewardData, (), (rewardsPerDay))

/// The cycle in use and the next day to claim in it.
struct CalendarPosition {
    int cycle = 0;
    int day = 0;

    bool operator==(const CalendarPosition&) const = default;
};

/// The login calendar (title data "DailyLogin").
struct DailyRewardsConfig {
    std::vector<DailyRewardData> DailyLoginRewards;
    /// The cycle that follows the last one; negative ends the calendar there.
    int cycleFrom = 1;

    /// Where a saved position stands once a finished or unknown cycle has been left behind.
    CalendarPosition Settle(CalendarPosition saved) const;
    /// The player's cycle, or null when the calendar is over. Moves the profile on to the settled position.
    const DailyRewardData* TryGetCurrentDailyEvent() const;

private:
    const DailyRewardData* CycleAt(int index) const;
};
BOOST_DESCRIBE_STRUCT(DailyRewardsConfig, (), (DailyLoginRewards, cycleFrom))

}  // namespace progression
