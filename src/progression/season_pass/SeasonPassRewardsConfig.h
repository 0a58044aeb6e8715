#pragma once

#include "progression/calendar/DailyRewardItemState.h"
#include "progression/calendar/DailyRewardsConfig.h"
#include "protocol/time/DateTime.h"

namespace progression {

/// A day of a season that has not been received.
struct LostDay {
    int index = 0;
    DailyRewardsBundle bundle;
};

/// All the rewards of these days, in day order.
RewardsBundle MergeRewards(const std::vector<LostDay>& days);

/// A dated run of days whose last is the final reward.
struct SeasonPassRewardData : DailyRewardData {
    /// Names the season's texts and its look; a season that comes round again keeps it.
    std::string id;
    protocol::DateTime startDate;
    protocol::DateTime endDate;
    /// The season is current until then, so that the final reward can still be claimed.
    protocol::DateTime endDateStudentClaim;

    std::string SceneAddress() const { return id + "_Scene"; }
    /// Tells this run of the season from its others; saved progress is kept under it.
    std::string OccurrenceID() const { return id + "@" + startDate.ToIso(); }
    int LastIndex() const { return DayCount() - 1; }
    bool Holds(protocol::DateTime moment) const { return startDate <= moment && moment <= endDateStudentClaim; }
    /// The index of the day that `moment` falls on.
    int DaysPassedAt(protocol::DateTime moment) const { return (moment - startDate).Days(); }
    /// Counts down from `endDate` on; -1 at any other time.
    int GetDaysLeftToClaimFinalReward(protocol::DateTime moment) const;
    DailyRewardItemState StateOfDay(int index, int daysPassed, bool received) const;

    /// The days below `day` that the player has not received.
    std::vector<LostDay> SeasonPassLost(int day) const;
};
BOOST_DESCRIBE_STRUCT(SeasonPassRewardData, (DailyRewardData), (id, startDate, endDate, endDateStudentClaim))

/// The seasons (title data "SeasonPass").
struct SeasonPassRewardsConfig {
    std::vector<SeasonPassRewardData> SeasonPassRewards;
    bool VIP_enabled = false;
    /// Hard currency for each lost day bought back.
    int RecoveryDayCost = 15;

    /// The first season that holds the moment, or null.
    const SeasonPassRewardData* SeasonAt(protocol::DateTime moment) const;
    /// The current season, or null. Clears the player's pass and days when they belong to another season.
    const SeasonPassRewardData* TryGetCurrentSeasonPassEvent() const;
    /// Whether a pass for this season (empty: any) would be of use: it is the current one, and not bought yet.
    bool CanGrantPass(const std::string& seasonID) const;
};
BOOST_DESCRIBE_STRUCT(SeasonPassRewardsConfig, (), (SeasonPassRewards, VIP_enabled, RecoveryDayCost))

}  // namespace progression
