/*
 * Turns the pre-order catalogue item into a bundle of rewards and shows it ahead of other
 * compensation bundles. The bundle is assembled on the first request and handed out by reference,
 * so a change made by one caller is seen by the next. The screen works on a copy of it.
 */
#include "store/pre_order/PreOrderServiceProvider.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "player/backend/PlayFabManager.h"
#include "player/compensation/CompensationSceneModel.h"
#include "store/catalogue/KnownItems.h"
#include "tools/scenes/TransitionManager.h"

namespace store {
namespace {

using progression::Reward;
using progression::RewardType;

// Merges duplicates: an id that the bundle lists three times ends as one reward with Qty 3.
void AddBundledItem(std::vector<Reward>& rewards, const std::string& id) {
    if (const auto listed = std::ranges::find(rewards, id, &Reward::ID); listed != rewards.end()) {
        ++listed->Qty;
        return;
    }
    // The server has checked that a bundled id is an item whose first tag is a reward type.
    const std::string& tag = player::PlayFabManager::Instance()->GetCatalogItem(id)->Tags.at(0);
    // A tag outside RewardType would make value() throw, so this line leans on the server's check.
    Reward reward = {.Type = protocol::ParseEnum<RewardType>(tag).value(), .ID = id, .Qty = 1};
    if (reward.Type == RewardType::Staff || reward.Type == RewardType::StudentSkin) {
        reward.RewardImageOverride = "PreOrderCharacter";
    }
    rewards.push_back(std::move(reward));
}

struct PreOrderGift {
    PreOrderGift() {
        bundle.titleKey = "PreOrder.Title";
        bundle.descTitleKey = "PreOrder.DescTitle";
        bundle.descKey = "PreOrder.Desc";
        bundle.isPreOrder = true;
        const auto* item = player::PlayFabManager::Instance()->GetCatalogItem(known_items::PreOrder);
        // The rewards then stay empty, which OpenPreOrderScreen takes as having no gift to show.
        if (!item || !item->Bundle) {
            return;
        }
        for (const std::string& id : item->Bundle->BundledItems) {
            AddBundledItem(bundle.rewards, id);
        }
        // Currencies are appended without merging. Only "SC" becomes soft currency; any other code
        // counts as hard currency.
        for (const auto& [code, amount] : item->Bundle->BundledVirtualCurrencies) {
            bundle.rewards.push_back({.Type = code == "SC" ? RewardType::SoftCurrency : RewardType::HardCurrency,
                                      .Qty = static_cast<int>(amount)});
        }
    }

    player::CompensationRewardsBundle bundle;
};

}  // namespace

player::CompensationRewardsBundle& PreOrderServiceProvider::PreOrderReward() {
    return engine::PerRun<PreOrderGift>().bundle;
}

void PreOrderServiceProvider::OpenPreOrderScreen(std::vector<player::CompensationRewardsBundle> compensations,
                                                 std::function<void()> onClose) {
    player::CompensationRewardsBundle& gift = PreOrderReward();
    // A gift whose staff reward is already claimed, with nothing else in it, is left out.
    if (!gift.HasOnlyClaimedStaffReward(true) && !gift.rewards.empty()) {
        compensations.insert(compensations.begin(), gift);
    }
    if (compensations.empty()) {
        // No pop-up will open to run the action later, so the caller's flow goes on from here.
        player::RunIfSet(onClose);
        return;
    }
    player::CompensationSceneModel model;
    model.compensationRewards = std::move(compensations);
    model.OnCompensationScreenClose = std::move(onClose);
    tools::OpenPopup(tools::SceneIdentifier::PreOrderCompensationScreen, std::move(model),
                     {.useTransitionOverlay = true, .queueOnWorking = true});
}

}  // namespace store
