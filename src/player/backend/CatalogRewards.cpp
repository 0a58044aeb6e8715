/*
 * Turns catalogue items into rewards and grants them. The type and image of a reward come from the
 * catalogue held by PlayFabManager, so items looked up before it has arrived stay `Unknown`.
 */
#include "player/backend/CatalogRewards.h"

#include <algorithm>

#include "player/backend/PlayFabManager.h"

namespace player {

progression::Reward RewardOfCatalogItem(const std::string& itemId, int quantity) {
    progression::Reward reward;
    reward.Type = progression::RewardType::Unknown;
    reward.ID = itemId;
    reward.Qty = quantity;
    if (const auto* item = PlayFabManager::Instance()->GetCatalogItem(itemId); item && !item->Tags.empty()) {
        // A first tag that names no reward type keeps `Unknown`; later tags are not tried.
        reward.Type = protocol::ParseEnum<progression::RewardType>(item->Tags.front()).value_or(reward.Type);
        reward.RewardImageOverride = PlayFabManager::GetCustomDataValue(*item, "RewardImageOverride").value_or("");
    }
    return reward;
}

progression::RewardsBundle GrantedRewardsOf(const protocol::CatalogItem& item) {
    if (!item.Bundle) return {{RewardOfCatalogItem(item.ItemId, 1)}};

    progression::RewardsBundle bundle;
    for (const std::string& id : item.Bundle->BundledItems) {
        // Repeated ids raise the count of the first one and keep its place: a, b, a gives a with
        // Qty 2, then b with Qty 1.
        if (const auto same = std::ranges::find(bundle.rewards, id, &progression::Reward::ID);
            same != bundle.rewards.end()) {
            ++same->Qty;
        } else {
            bundle.rewards.push_back(RewardOfCatalogItem(id, 1));
        }
    }
    return bundle;
}

progression::RewardsBundle GachaAsBundle(const std::string& gachaId) {
    progression::Reward gacha;
    gacha.Type = progression::RewardType::Gacha;
    gacha.ID = gachaId;
    gacha.Qty = 1;
    return {{gacha}};
}

void GrantWhatCanBeGranted(progression::RewardsBundle& bundle) {
    // The bundle is emptied first and refilled as the grants succeed. If b throws in a, b, c, the
    // caller is left with a and c.
    for (progression::Reward& reward : std::exchange(bundle.rewards, {})) {
        try {
            reward.ProcessReward();
            bundle.rewards.push_back(std::move(reward));
        } catch (const std::exception& error) {
            spdlog::error("The reward \"{}\" cannot be granted: {}", reward.ID, error.what());
        }
    }
}

}  // namespace player
