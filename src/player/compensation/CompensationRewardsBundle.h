#pragma once

#include <string>

#include "progression/rewards/RewardsBundle.h"
#include "protocol/json/Json.h"

namespace player {

/// Rewards that the operators hand out, with the words and the picture that present them.
struct CompensationRewardsBundle : progression::RewardsBundle {
    std::string titleKey = "Compensation.Title";
    std::string descTitleKey = "Compensation.DescTitle";
    std::string descKey = "Compensation.Desc";
    std::string imageOverride;
    std::string AnalyticID;
    bool isPreOrder = false;

    static bool IsStudentOrSkin(const progression::Reward& reward);
    /// The large picture of the bundle: its own, or else that of its first student or skin. Empty without either.
    std::string PictureKey() const;
    /// Whether the bundle is one student or skin that the player already has. Only the first such reward is looked at;
    /// with the flag it is taken out when owned, even from a bundle that holds more.
    bool HasOnlyClaimedStaffReward(bool removeClaimedStaff);
};
BOOST_DESCRIBE_STRUCT(CompensationRewardsBundle, (progression::RewardsBundle),
                      (titleKey, descTitleKey, descKey, imageOverride, AnalyticID))

}  // namespace player
