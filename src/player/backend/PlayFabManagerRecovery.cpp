#include <algorithm>

#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/CatalogRewards.h"
#include "player/backend/PlayFabManager.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "store/catalogue/SpecialItems.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace player {
namespace {

engine::Routine RecoverGacha(std::string id) {
    const BackendReply<bool> opened;
    PlayFabManager::OpenGacha(id, false, opened.OnSuccess());
    co_await opened.Arrival();
    if (!opened.Value()) co_return;

    const BackendReply shown;
    GachaAsBundle(id).DisplayRewardsBundle(shown.OnSuccess());
    co_await shown.Arrival();
}

void RecoverCardPacks(const std::vector<PendingCardGacha>& pending) {
    std::vector<std::string> contexts;
    std::vector<std::string> students;
    for (const auto& [context, student] : pending) {
        contexts.push_back(context);
        students.push_back(student.value_or(""));
    }
    const auto reveal = [contexts](const PlayFabManager::Bundles& packs) {
        if (!packs.empty()) PlayFabManager::DisplayCardPacks(packs, contexts, {});
    };
    PlayFabManager::RequestCardGacha(contexts, students, reveal, PlayFabManager::OnPlayFabError, false);
}

}  // namespace

void PlayFabManager::DisplayRewardRecoveryPopUp(ItemInstances items) {
    // The pre-order reward has a screen of its own and is never consumed here.
    std::erase_if(items, [](const auto& item) { return item.ItemId == store::special_items::PreOrder; });
    const PlayerProfile& account = *PlayerProfile::Instance();
    if (items.empty() && account.PendingGachas.empty() && account.PendingCardGachas.empty() &&
        account.PendingPurchases.empty()) {
        return;
    }
    shell::MasterPopupSceneModel notice(tools::Text("Common.Attention"), tools::Text("Rewards.Recovery"),
                                        [this, items] { StartRoutine(RecoverAllRewards(items)); });
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, std::move(notice), {.queueOnWorking = true});
}

engine::Routine PlayFabManager::RecoverAllRewards(ItemInstances items) {
    // Copies: the grants below add records of their own, which they also see through.
    const PlayerProfile& account = *PlayerProfile::Instance();
    const auto purchases = account.PendingPurchases;
    const auto gachas = account.PendingGachas;
    const auto cardPacks = account.PendingCardGachas;

    for (const protocol::ItemInstance& item : items) {
        for (int use = 0; use < item.RemainingUses.value_or(0); ++use) {
            const BackendReply granted;
            ConsumeVirtualItem(item, granted.OnSuccess());
            co_await granted.Arrival();
        }
    }
    for (const auto& [instanceId, itemId] : purchases) {
        // An instance that the backend still held was granted above, or is still there for the next recovery.
        if (std::ranges::count(items, instanceId, &protocol::ItemInstance::ItemInstanceId) > 0) continue;
        const BackendReply granted;
        GrantPendingPurchase(instanceId, granted.OnSuccess(), -1);
        co_await granted.Arrival();
    }
    for (const std::string& id : gachas) co_await RecoverGacha(id);
    if (!cardPacks.empty()) RecoverCardPacks(cardPacks);
}

}  // namespace player
