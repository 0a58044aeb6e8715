/*
 * Looks up the reward due in an item's cycle, and leaves storing the new position to the caller.
 */
#include "progression/rewards/RotativeRewardsConfig.h"

#include <algorithm>

namespace progression {

std::pair<std::optional<Reward>, int> RotativeRewardsConfig::GetRotativeRewardData(const std::string& itemID,
                                                                                   int position) const {
    const auto item = std::ranges::find(rotativeRewards, itemID, &RotativeRewardData::itemID);
    if (item == rotativeRewards.end() || item->rewardsCycle.empty()) return {std::nullopt, position};

    const int length = static_cast<int>(item->rewardsCycle.size());
    // In a cycle of three, position 5 gives index 2 and the next position 0. A negative position
    // counts as 0.
    const int index = std::max(position, 0) % length;
    return {item->rewardsCycle[index], (index + 1) % length};
}

}  // namespace progression
