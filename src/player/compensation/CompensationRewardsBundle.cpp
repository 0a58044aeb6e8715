/*
 * Looks into a compensation for its first student or skin, to choose a picture and to find out
 * whether the player already has it.
 */
#include "player/compensation/CompensationRewardsBundle.h"

#include <algorithm>

#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "progression/rewards/RewardIDs.h"

namespace player {

bool CompensationRewardsBundle::IsStudentOrSkin(const progression::Reward& reward) {
    return reward.Type == progression::RewardType::Staff || reward.Type == progression::RewardType::StudentSkin;
}

std::string CompensationRewardsBundle::PictureKey() const {
    const auto student = std::ranges::find_if(rewards, IsStudentOrSkin);
    // One return serves two cases: an override that is set, or an empty one when there is no
    // student to take a picture from.
    if (!imageOverride.empty() || student == rewards.end()) return imageOverride;
    if (!student->RewardImageOverride.empty()) return student->RewardImageOverride;
    const auto [id, skin] = progression::StudentSkinID::Parse(student->ID);
    return StaffConfiguration::formatLargeSkinAddress(id, skin);
}

bool CompensationRewardsBundle::HasOnlyClaimedStaffReward(bool removeClaimedStaff) {
    const auto reward = std::ranges::find_if(rewards, IsStudentOrSkin);
    if (reward == rewards.end()) return false;

    const auto [id, skin] = progression::StudentSkinID::Parse(reward->ID);
    const auto student = VZProfile::FindOwnedStaff(id);
    // A reward without a skin needs only the student to be owned; one with a skin needs that skin
    // too.
    if (!student || (!skin.empty() && std::ranges::count(student->ownedSkins, skin) == 0)) return false;

    // Read before the removal changes the size. An owned student beside one other reward is
    // erased, yet the result is false.
    const bool wasAlone = rewards.size() == 1;
    if (removeClaimedStaff) rewards.erase(reward);
    return wasAlone;
}

}  // namespace player
