/*
 * Works out from dates and saved progress which season is running, how each of its days stands and
 * which days the player missed. The current-season lookup also writes to the profile: it ends
 * progress that belongs to another run, so callers should go through it before they trust the
 * saved days or the bought pass. Day indexes count from 0.
 */
#include "progression/season_pass/SeasonPassRewardsConfig.h"

#include <algorithm>

#include "player/progress/VZProfile.h"
#include "tools/time/TimeManager.h"

namespace progression {

RewardsBundle MergeRewards(const std::vector<LostDay>& days) {
    RewardsBundle merged;
    for (const LostDay& day : days) merged.Append(day.bundle);
    return merged;
}

int SeasonPassRewardData::GetDaysLeftToClaimFinalReward(protocol::DateTime moment) const {
    // Both ends matter: at `endDate` itself the result is still -1, and the added 1 makes the
    // last, partly spent day count as 1 rather than 0.
    return moment > endDate && moment <= endDateStudentClaim ? (endDateStudentClaim - moment).Days() + 1 : -1;
}

DailyRewardItemState SeasonPassRewardData::StateOfDay(int index, int daysPassed, bool received) const {
    if (index > daysPassed) return DailyRewardItemState::Pending;
    if (received) return DailyRewardItemState::Claimed;
    // The final reward is never lost. With 7 days and `daysPassed` 8, an unreceived index 5 is
    // Lost while index 6 stays Current.
    return index < daysPassed && index != LastIndex() ? DailyRewardItemState::Lost : DailyRewardItemState::Current;
}

std::vector<LostDay> SeasonPassRewardData::SeasonPassLost(int day) const {
    std::vector<LostDay> lost;
    for (int index = 0; index < std::min(day, DayCount()); ++index) {
        if (!player::VZProfile::Instance()->SeasonPassReceived(index)) lost.push_back({index, rewardsPerDay[index]});
    }
    return lost;
}

const SeasonPassRewardData* SeasonPassRewardsConfig::SeasonAt(protocol::DateTime moment) const {
    const auto found =
        std::ranges::find_if(SeasonPassRewards, [&](const auto& season) { return season.Holds(moment); });
    // The pointer leads into `SeasonPassRewards`, so it holds only while that list is left
    // unchanged.
    return found == SeasonPassRewards.end() ? nullptr : &*found;
}

const SeasonPassRewardData* SeasonPassRewardsConfig::TryGetCurrentSeasonPassEvent() const {
    // Without a set clock no season can be told, and going on could end valid progress.
    if (!tools::TimeManager::Instance()->Initialized()) return nullptr;

    const auto occurrenceOf = [](const SeasonPassRewardData* season) { return season ? season->OccurrenceID() : ""; };
    player::VZProfile& profile = *player::VZProfile::Instance();
    const SeasonPassRewardData* current = SeasonAt(tools::Now());
    const std::string currentID = occurrenceOf(current);
    if (profile.SeasonPassID() == currentID) return current;

    // An older save names no season: its progress belongs to the one in which the screen last opened by itself.
    const bool carriesOver =
        !profile.SeasonPassID() && occurrenceOf(SeasonAt(profile.LastSeasonPassReceived())) == currentID;
    // This also happens when no season is current; the empty ID saved next makes later calls
    // return at the comparison above.
    if (!carriesOver) profile.EndDailyReward(true);
    profile.SetSeasonPassID(currentID);
    return current;
}

bool SeasonPassRewardsConfig::CanGrantPass(const std::string& seasonID) const {
    const SeasonPassRewardData* season = TryGetCurrentSeasonPassEvent();
    return season && !player::VZProfile::Instance()->LastSeasonPassBought() &&
           (seasonID.empty() || seasonID == season->id);
}

}  // namespace progression
