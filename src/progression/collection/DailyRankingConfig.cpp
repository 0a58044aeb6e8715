/*
 * Turns the health left into stars by scanning the configured rows in order.
 */
#include "progression/collection/DailyRankingConfig.h"

namespace progression {

int DailyRankingConfig::StarsFor(float remainingHealthPercentage) const {
    for (const auto& [stars, range] : starsRewardPerFight) {
        // With rows 0 to 50 and 50 to 100, a value of 50 belongs to the second; exactly 100 is in
        // neither and takes the last row's stars.
        if (static_cast<float>(range.lowerLimitInclusive) <= remainingHealthPercentage &&
            remainingHealthPercentage < static_cast<float>(range.upperLimitExclusive)) {
            return stars;
        }
    }
    return starsRewardPerFight.empty() ? 0 : starsRewardPerFight.back().starsAmount;
}

}  // namespace progression
