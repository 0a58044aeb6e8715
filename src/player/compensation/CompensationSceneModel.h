#pragma once

#include <functional>
#include <vector>

#include "player/compensation/CompensationRewardsBundle.h"
#include "tools/scenes/SceneModel.h"

namespace player {

/// Compensations that have been granted, in the order in which they are presented.
struct CompensationSceneModel : tools::SceneModel {
    std::vector<CompensationRewardsBundle> compensationRewards;
    std::function<void()> OnCompensationScreenClose;
};

}  // namespace player
