#pragma once

#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "tools/scenes/SceneModel.h"

namespace progression {

struct SeasonPassRecoveryModel : tools::SceneModel {
    std::vector<LostDay> seasonPassLost;
    /// Runs once the days have been paid for and granted.
    std::function<void()> OnRecoveryBought;
};

}  // namespace progression
