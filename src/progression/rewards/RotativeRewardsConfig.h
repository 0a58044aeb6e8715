#pragma once

#include <utility>
#include <vector>

#include "progression/rewards/Reward.h"

namespace progression {

struct RotativeRewardData {
    std::string itemID;
    std::vector<Reward> rewardsCycle;
};
BOOST_DESCRIBE_STRUCT(RotativeRewardData, (), (itemID, rewardsCycle))

/// The store items that give the next reward of a cycle each time they are bought.
struct RotativeRewardsConfig {
    std::vector<RotativeRewardData> rotativeRewards;

    /// The reward at `position`, wrapped to the cycle's length, and the position after it. An item without a cycle
    /// gives no reward and the same position.
    std::pair<std::optional<Reward>, int> GetRotativeRewardData(const std::string& itemID, int position) const;
};
BOOST_DESCRIBE_STRUCT(RotativeRewardsConfig, (), (rotativeRewards))

}  // namespace progression
