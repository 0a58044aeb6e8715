/*
 * Finds the player's login cycle, first moving a finished or unknown saved position on and writing
 * the change to the profile.
 */
#include "progression/calendar/DailyRewardsConfig.h"

#include "player/progress/VZProfile.h"

namespace progression {

const DailyRewardData* DailyRewardsConfig::CycleAt(int index) const {
    return index >= 0 && index < std::ssize(DailyLoginRewards) ? &DailyLoginRewards[index] : nullptr;
}

CalendarPosition DailyRewardsConfig::Settle(CalendarPosition saved) const {
    const DailyRewardData* cycle = CycleAt(saved.cycle);
    // A calendar that has ended rests at a negative cycleFrom; returning that position unchanged
    // keeps it from being written again on every call.
    if (!cycle) return saved.cycle == cycleFrom ? saved : CalendarPosition{cycleFrom, 0};
    if (saved.day < cycle->DayCount()) return saved;
    // With two cycles and cycleFrom at 1, finishing cycle 0 leads to 1, and finishing 1 starts 1
    // again.
    return {CycleAt(saved.cycle + 1) ? saved.cycle + 1 : cycleFrom, 0};
}

const DailyRewardData* DailyRewardsConfig::TryGetCurrentDailyEvent() const {
    player::VZProfile& profile = *player::VZProfile::Instance();
    const CalendarPosition saved{profile.CurrentDailyCycle(), profile.CurrentDailyReward()};
    const CalendarPosition settled = Settle(saved);
    if (settled != saved) {
        profile.UpdateDailyCycle(settled.cycle);
        profile.EndDailyReward(false);
    }
    return CycleAt(settled.cycle);
}

}  // namespace progression
