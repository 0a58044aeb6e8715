/*
 * Looks for a picture of the very reward first and falls back to the icon of its type.
 */
#include "shell/icons/UIRewardIcons.h"

#include "engine/assets/Assets.h"
#include "player/staff/StaffConfiguration.h"
#include "progression/packs/CardGachasColorFormat.h"
#include "progression/rewards/Reward.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"

namespace shell {

std::string RewardPicture(const progression::Reward& reward, const UIRewardIcons& icons) {
    using enum progression::RewardType;
    if (reward.Type == Staff) return player::StaffConfiguration::GetStaffImageMediumAddress(reward.ID);
    if (reward.Type == Avatar) {
        // An ID without an avatar falls through to the last line and shows the icon for avatars.
        if (const auto* avatar = GameConfig::AvatarConfig().GetAvatar(reward.ID)) return avatar->AvatarAddress;
    }
    // A pack shows as the pack it is, in the colours that it opens in.
    if (reward.Type == CardGacha) {
        const auto looks = engine::Assets::Read<progression::CardGachasColorFormat>("CardGachasColorFormat");
        // A pack without an entry in the table likewise ends up with the icon of its type.
        if (const auto* look = looks.Find(reward.ID)) return look->picture;
    }
    return icons[reward.Type].iconRef;
}

}  // namespace shell
