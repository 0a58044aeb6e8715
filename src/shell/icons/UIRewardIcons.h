#pragma once

#include "progression/rewards/RewardType.h"
#include "tools/assets/UIIconsBundle.h"

namespace progression {
struct Reward;
}

namespace shell {

/// The icon of each kind of reward.
struct UIRewardIcons : tools::UIIconsBundle<progression::RewardType> {
    UIRewardIcons() : UIIconsBundle("UIRewardIcons") {}
};

/// What shows one reward in a small slot: a student's or an avatar's own face, a pack's own picture, otherwise the
/// icon of its kind.
std::string RewardPicture(const progression::Reward& reward, const UIRewardIcons& icons);

}  // namespace shell
