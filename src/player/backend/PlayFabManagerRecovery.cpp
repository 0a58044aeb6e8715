/*
 * Hands out rewards that were bought or opened earlier but never reached the player.
 * DisplayRewardRecoveryPopUp announces them if there are any, and its action starts
 * RecoverAllRewards. That routine works through the items still held by the backend, the purchases
 * recorded locally, the gachas and lastly the card packs, waiting for each step before the card
 * packs so that their screens follow one another.
 */
#include <algorithm>

#include "player/account/PlayerProfile.h"
#include "player/backend/CatalogRewards.h"
#include "player/backend/PlayFabManager.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "store/catalogue/KnownItems.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace player {
namespace {

// The id is taken by value because the routine suspends and may outlive the caller's string. If
// the gacha does not open, the routine ends without a screen.
engine::Routine RecoverGacha(std::string id) {
    const engine::Pending opened;
    PlayFabManager::OpenGacha(id, false, opened.Resolver());
    if (!co_await opened) co_return;

    const engine::Pending shown;
    GachaAsBundle(id).DisplayRewardsBundle(shown.Resolver(true));
    co_await shown;
}

void RecoverCardPacks(const std::vector<PendingCardGacha>& pending) {
    std::vector<std::string> contexts;
    std::vector<std::string> students;
    for (const auto& [context, student] : pending) {
        contexts.push_back(context);
        // The two lists are matched by position, so a record without a student still adds an
        // entry. Records (a, none) and (b, s7) give two contexts and two students, with s7 second.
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
    std::erase_if(items, [](const auto& item) { return item.ItemId == store::known_items::PreOrder; });
    const PlayerProfile& account = *PlayerProfile::Instance();
    if (items.empty() && account.PendingGachas.empty() && account.PendingCardGachas.empty() &&
        account.PendingPurchases.empty()) {
        return;
    }
    shell::MasterPopupSceneModel notice(tools::Text("Common.Attention"), tools::Text("Rewards.Recovery"),
                                        [this, items] { StartCoroutine(RecoverAllRewards(items)); });
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, std::move(notice), {.queueOnWorking = true});
}

engine::Routine PlayFabManager::RecoverAllRewards(ItemInstances items) {
    // Copies: the grants below add records of their own, which they also see through.
    const PlayerProfile& account = *PlayerProfile::Instance();
    const auto purchases = account.PendingPurchases;
    const auto gachas = account.PendingGachas;
    const auto cardPacks = account.PendingCardGachas;

    for (const protocol::ItemInstance& item : items) {
        // ConsumeVirtualItem spends one use, so an item with three uses left takes three rounds. A
        // missing count is taken as zero. The callback also runs when a request fails, so the wait
        // ends either way.
        for (int use = 0; use < item.RemainingUses.value_or(0); ++use) {
            const engine::Pending granted;
            ConsumeVirtualItem(item, granted.Resolver(true));
            co_await granted;
        }
    }
    for (const auto& [instanceId, itemId] : purchases) {
        // An instance that the backend still held was granted above, or is still there for the next recovery.
        if (std::ranges::count(items, instanceId, &protocol::ItemInstance::ItemInstanceId) > 0) continue;
        const engine::Pending granted;
        // Reached for a purchase that the backend no longer lists: it was consumed, but the grant
        // did not follow. No request is needed, as the record names the item.
        GrantPendingPurchase(instanceId, granted.Resolver(true), -1);
        co_await granted;
    }
    for (const std::string& id : gachas) co_await RecoverGacha(id);
    // Nothing waits for the card packs, which is why they come last.
    if (!cardPacks.empty()) RecoverCardPacks(cardPacks);
}

}  // namespace player
