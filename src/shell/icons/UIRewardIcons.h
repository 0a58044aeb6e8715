#pragma once

#include "progression/rewards/RewardType.h"
#include "tools/assets/UIIconsBundle.h"

namespace shell {

/// The icon of each kind of reward.
struct UIRewardIcons : tools::UIIconsBundle<progression::RewardType> {
    UIRewardIcons() : UIIconsBundle("UIRewardIcons") {}
};

}  // namespace shell
