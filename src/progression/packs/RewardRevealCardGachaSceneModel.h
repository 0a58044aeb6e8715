#pragma once

#include "progression/rewards/RewardsBundle.h"
#include "tools/scenes/SceneModel.h"

namespace progression {

/// Card packs whose cards have been granted.
struct RewardRevealCardGachaSceneModel : tools::SceneModel {
    std::vector<RewardsBundle> gachas;
    /// The pack id of each bundle, which picks its colours and name.
    std::vector<std::string> contexts;
    std::function<void()> OnCloseCallback;
};

}  // namespace progression
