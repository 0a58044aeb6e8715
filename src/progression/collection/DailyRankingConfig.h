#pragma once

#include <vector>

#include "progression/rewards/RewardsBundle.h"

namespace progression {

/// The daily ranking's settings, under "DailyRanking" in the title data "FightingModes".
struct DailyRankingConfig {
    struct StarsRewardConfig {
        struct RemainingHealthPercentageConfig {
            int lowerLimitInclusive = 0;
            int upperLimitExclusive = 0;
        };

        int starsAmount = 0;
        RemainingHealthPercentageConfig remainingHealthPercentage;
    };

    bool isEnabled = false;
    std::vector<StarsRewardConfig> starsRewardPerFight;
    /// One bundle for each place, the first place first.
    std::vector<RewardsBundle> topRankingsRewards;

    /// The stars of the first row that holds the percentage, else of the last row; none without rows.
    int StarsFor(float remainingHealthPercentage) const;
};
BOOST_DESCRIBE_STRUCT(DailyRankingConfig::StarsRewardConfig::RemainingHealthPercentageConfig, (),
                      (lowerLimitInclusive, upperLimitExclusive))
BOOST_DESCRIBE_STRUCT(DailyRankingConfig::StarsRewardConfig, (), (starsAmount, remainingHealthPercentage))
BOOST_DESCRIBE_STRUCT(DailyRankingConfig, (), (isEnabled, starsRewardPerFight, topRankingsRewards))

}  // namespace progression
