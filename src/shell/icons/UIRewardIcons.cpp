#include "shell/icons/UIRewardIcons.h"

#include "player/staff/StaffConfiguration.h"
#include "progression/rewards/Reward.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"

namespace shell {

std::string RewardPicture(const progression::Reward& reward, const UIRewardIcons& icons) {
    using enum progression::RewardType;
    if (reward.Type == Staff) return player::StaffConfiguration::GetStaffImageMediumAddress(reward.ID);
    if (reward.Type == Avatar) {
        if (const auto* avatar = GameConfig::AvatarConfig().GetAvatar(reward.ID)) return avatar->AvatarAddress;
    }
    return icons[reward.Type].iconRef;
}

}  // namespace shell
