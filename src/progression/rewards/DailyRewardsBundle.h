#pragma once

#include "progression/rewards/RewardsBundle.h"

namespace progression {

/// One day of the login calendar or of a season.
struct DailyRewardsBundle : RewardsBundle {
    std::string rewardsImgAddress;
    bool isSpecial = false;
};
BOOST_DESCRIBE_STRUCT(DailyRewardsBundle, (RewardsBundle), (rewardsImgAddress, isSpecial))

}  // namespace progression
