/*
 * Turns a store item held in the backend inventory into rewards for the player. ConsumeVirtualItem
 * saves a pending record under the item's instance id, then asks the backend to use the item up.
 * The answer leads to GrantPendingPurchase, which removes the record, and from there to
 * ProcessPurchase, which grants by kind of item and saves. The caller's callback travels along in
 * a GrantDisplay and runs when the reward screen is done, or at once when there is nothing to
 * show, so that a caller waiting on it can go on.
 */
#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/CatalogRewards.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "protocol/backend/EconomyCalls.h"
#include "store/analytics/MonetizationEvents.h"
#include "store/catalogue/StoreCategories.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace player {
namespace {

/// How a grant is shown, and who waits for that to end.
struct GrantDisplay {
    Action onShown;
    int cameraDepth = -1;

    // An empty bundle opens no screen that could run the callback later, so it takes the path that
    // runs it directly.
    void Show(const progression::RewardsBundle& bundle) const {
        if (bundle.Count() == 0) return EndWithoutScreen();
        bundle.DisplayRewardsBundle(onShown, cameraDepth);
    }

    /// A reward screen takes the buyer's overlay away as it opens; without one that is left to us.
    void EndWithoutScreen() const {
        tools::TransitionManager::Instance()->DisplayOverlay(false);
        RunIfSet(onShown);
    }
};

// These currencies are for display only, since the backend credits them itself. An item without a
// bundle gives an empty result, which Show handles without a screen.
progression::RewardsBundle BundledCurrenciesOf(const protocol::CatalogItem& item) {
    return item.Bundle ? PlayFabManager::RetrieveCurrencies(item.Bundle->BundledVirtualCurrencies)
                       : progression::RewardsBundle();
}

void GrantCardPack(const std::string& id, const GrantDisplay& display) {
    const auto reveal = [id, display](const PlayFabManager::Bundles& packs) {
        if (packs.empty()) return display.EndWithoutScreen();
        PlayFabManager::DisplayCardPacks(packs, {id}, display.onShown);
    };
    // The error is reported first, and the callback still runs, so that a failed request does not
    // leave the caller waiting.
    const auto fail = [display](const protocol::PlayFabError& error) {
        PlayFabManager::OnPlayFabError(error);
        display.EndWithoutScreen();
    };
    PlayFabManager::RequestCardGacha({id}, {}, reveal, fail, true);
}

// The rewards are looked up by id only after OpenGacha has reported success; a false answer ends
// without a screen.
void GrantGacha(const std::string& id, const GrantDisplay& display) {
    PlayFabManager::OpenGacha(id, true, [id, display](bool opened) {
        if (!opened) return display.EndWithoutScreen();
        display.Show(GachaAsBundle(id));
    });
}

void GrantBundle(const protocol::CatalogItem& item, const GrantDisplay& display) {
    progression::RewardsBundle granted = GrantedRewardsOf(item);
    const progression::Reward* student = granted.GetStudentReward();
    // Ownership has to be read before the grant below, which can make the student owned. For a
    // student the player lacks this is true and the narrative plays; for one already owned it is
    // false and the rewards show at once.
    const bool bringsNewStudent = student && !VZProfile::Instance()->IsStaffOwned(student->ID);
    GrantWhatCanBeGranted(granted);

    // Currencies come first and the rewards after them, but only `granted` went through the local
    // grant. Adding the currencies to it earlier would pass them to that grant as well, on top of
    // the backend's credit.
    progression::RewardsBundle shown = BundledCurrenciesOf(item);
    shown.Append(granted);
    if (bringsNewStudent) {
        // The narrative comes before any reward screen, so the overlay has to be lifted here. The
        // lambda copies the bundle and the display, because this function may have returned by the
        // time it runs.
        tools::TransitionManager::Instance()->DisplayOverlay(false);
        shown.PlayNarrativeOfPurchasedStudent([shown, display] { display.Show(shown); });
    } else {
        display.Show(shown);
    }
}

// The order of the checks matters: a season pass or a subscription is settled by its own flag and
// returns, whatever its category. A category that is neither Currency nor Gacha, Uncategorized
// included, ends in GrantBundle.
void GrantByKind(const protocol::CatalogItem& item, store::StoreCategories category, const GrantDisplay& display) {
    if (PlayFabManager::IsSeasonPass(item)) {
        VZProfile::Instance()->BuySeasonPass();
        return display.EndWithoutScreen();
    }
    if (PlayFabManager::IsSubscription(item)) {
        VZProfile::Instance()->BecomeVipMember();
        tools::Toast(tools::Text("VIP.Obtained"));
        return display.EndWithoutScreen();
    }

    // There is no return here: the starter pack is only marked as bought, and its contents are
    // then granted through its category.
    if (PlayFabManager::IsStarterPack(item)) PlayerProfile::Instance()->StarterPackBought();
    if (category == store::StoreCategories::Currency) {
        spdlog::info("Currency ID: {}", item.ItemId);
        display.Show(BundledCurrenciesOf(item));
    } else if (category == store::StoreCategories::Gacha) {
        spdlog::info("Gacha ID: {}", item.ItemId);
        (PlayFabManager::HasTag(item, "cards") ? GrantCardPack : GrantGacha)(item.ItemId, display);
    } else {
        GrantBundle(item, display);
    }
}

}  // namespace

// Uses up one use of the item and grants it. The record is saved before the request goes out, so a
// quit between the backend's consumption and the grant can still be made good by the recovery.
void PlayFabManager::ConsumeVirtualItem(const protocol::ItemInstance& item, Action itemGranted, int cameraDepth) {
    spdlog::info("Item consumed: {}", item.ItemId);
    PlayerProfile& account = *PlayerProfile::Instance();
    // Must be read before the next line writes the record. For a new instance it is true; for one
    // whose earlier attempt left a record behind it is false, and that difference decides what an
    // UnknownItem error means below.
    const bool isFirstAttempt = !account.PendingPurchases.contains(item.ItemInstanceId);
    account.PendingPurchases[item.ItemInstanceId] = item.ItemId;
    account.PartialSave("PendingPurchases");
    if (const CatalogItem* bought = Instance()->GetCatalogItem(item.ItemId)) {
        if (IsFeatured(*bought)) VZProfile::Instance()->AddFeaturedItemBought(item.ItemId);
        if (isRegularStudentPack(*bought)) VZProfile::Instance()->AddStudentPackBought(item.ItemId);
    }
    // Once the backend has consumed the item, this record is the only trace of the purchase.
    SaveDataManager::Instance()->Commit();

    const auto grant = [itemGranted, cameraDepth](const protocol::ConsumeItemResult& consumed) {
        GrantPendingPurchase(consumed.ItemInstanceId, itemGranted, cameraDepth);
    };
    // `account` refers to the profile itself and not to a local of this call, so the lambda can
    // use it after the function has returned.
    const auto fail = [&account, item, isFirstAttempt, itemGranted](const protocol::PlayFabError& error) {
        if (isFirstAttempt && error.code == protocol::PlayFabErrorCode::UnknownItem) {
            // It was consumed and granted since the caller listed it, and a record would have it granted again.
            account.PendingPurchases.erase(item.ItemInstanceId);
            account.PartialSave("PendingPurchases");
        } else {
            // The record stays. On a repeated attempt UnknownItem can mean that the earlier
            // request consumed the item but its answer was lost, and then the record is what the
            // recovery grants from.
            OnPlayFabError(error);
        }
        GrantDisplay{itemGranted}.EndWithoutScreen();
    };
    // One use per request; a caller with an item of several uses calls again for each, and the
    // record is written anew every time.
    SendRequest(protocol::ConsumeItemRequest{item.ItemInstanceId, 1}, grant, fail);
}

/// The record goes in the same save as the grant, so that a quit leaves both or neither.
void PlayFabManager::GrantPendingPurchase(const std::string& instanceId, Action itemGranted, int cameraDepth) {
    PlayerProfile& account = *PlayerProfile::Instance();
    // Without a record the purchase counts as already granted, so a second call for the same
    // instance only runs the callback.
    if (!account.PendingPurchases.contains(instanceId)) return GrantDisplay{itemGranted}.EndWithoutScreen();
    // A copy, because erasing the record destroys the string it holds.
    const std::string itemId = account.PendingPurchases.at(instanceId);
    account.PendingPurchases.erase(instanceId);
    account.PartialSave("PendingPurchases");

    if (const CatalogItem* item = Instance()->GetCatalogItem(itemId)) {
        ProcessPurchase(*item, std::move(itemGranted), cameraDepth);
    } else {
        spdlog::error("The purchase of {} cannot be granted: the catalogue has no such item", itemId);
        GrantDisplay{itemGranted}.EndWithoutScreen();
    }
}

void PlayFabManager::ProcessPurchase(const CatalogItem& item, Action itemGranted, int cameraDepth) {
    store::MonetizationEvents::GachaSinkEvent(item.ItemId);
    // A class that is not a known category becomes Uncategorized, which GrantByKind treats as an
    // ordinary bundle.
    const auto category =
        protocol::ParseEnum<store::StoreCategories>(item.ItemClass).value_or(store::StoreCategories::Uncategorized);
    GrantByKind(item, category, {std::move(itemGranted), cameraDepth});
    // Gachas and card packs answer through callbacks, so this event and the save below may come
    // before their rewards are revealed.
    tools::CallEvent(tools::GameEvents::OnItemBought, tools::GeneralEventParams().With("StoreCategory", category));

    SaveDataManager::Instance()->Flush();
    Instance()->RequestBackendInventory(true);  // The backend has taken the price and credited bundled currencies.
}

}  // namespace player
