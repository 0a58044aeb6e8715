#pragma once

#include "progression/rewards/RewardsBundle.h"
#include "tools/scenes/SceneModel.h"

namespace progression {

/// Rewards that have been granted. When both are set, the single reward comes first.
struct RewardRevealSceneModel : tools::SceneModel {
    std::optional<Reward> rewardReceived;
    std::optional<RewardsBundle> rewardsBundleReceived;
    std::string titleOverride;
    std::function<void()> OnCloseCallback;
};

}  // namespace progression
