/*
 * Offers the catalogue's real-money items to the platform's store and turns finished purchases
 * into granted items. ProcessPurchase first tells the waiting buyer, then reads the backend
 * inventory and consumes what it finds, one use after another. A redelivered purchase is only
 * reported to analytics here, and waits in a queue until the saved game has loaded.
 */
#include "store/purchase/PlayFabPurchaser.h"

#include <spdlog/spdlog.h>

#include "platform/backend/BackendClient.h"
#include "platform/purchases/PurchaseService.h"
#include "player/backend/PlayFabManager.h"
#include "player/save/SaveDataManager.h"
#include "protocol/backend/EconomyCalls.h"
#include "store/analytics/AnalyticsManager.h"
#include "store/analytics/MonetizationEvents.h"
#include "store/catalogue/KnownItems.h"
#include "store/catalogue/PlayFabStoreInfo.h"
#include "tools/routines/CoroutineRunner.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace store {
namespace {

using player::PlayFabManager;

/// One use at a time, each after the reveal of the one before. Leftovers of earlier purchases are granted too.
engine::Routine RecoverAllRewards(std::vector<protocol::ItemInstance> inventory) {
    // The pre-order item stays in the inventory, unconsumed.
    std::erase_if(inventory, [](const auto& item) { return item.ItemId == known_items::PreOrder; });
    for (const protocol::ItemInstance& item : inventory) {
        // An item with 3 remaining uses is consumed three times; one without a use count is
        // skipped.
        for (int use = 0; use < item.RemainingUses.value_or(0); ++use) {
            const engine::Pending granted;
            PlayFabManager::ConsumeVirtualItem(item, granted.Resolver(true));
            co_await granted;
        }
    }
    // Takes down the overlay that the buying tile put up, once the last use is through. An empty
    // inventory gets here at once.
    tools::TransitionManager::Instance()->DisplayOverlay(false);
}

void ReportPurchase(const platform::Transaction& purchase) {
    MonetizationEvents::IAPPurchasedEvent(purchase.productId, AnalyticsManager::c_iapCurrencyCode, "1",
                                          purchase.transactionId);
}

}  // namespace

PlayFabPurchaser::PlayFabPurchaser(platform::PurchaseService& service) : PurchaserBase(service) {
    player::SaveDataManager::Instance()->OnLoadSucceeded.Subscribe(this, [this] { ReportRedelivered(); });
}

void PlayFabPurchaser::InitUsingBackendItems() {
    // The backend may report ready more than once; the products are handed over only until the
    // store is set up.
    if (IsInitialized()) {
        return;
    }
    std::vector<platform::Product> products;
    for (const protocol::CatalogItem& item : PlayFabManager::Instance()->Catalog()) {
        if (const auto info = PlayFabManager::IsIAP(item) ? PlayFabStoreInfo::Create(item) : nullptr) {
            products.push_back({
                .id = item.ItemId,
                .type =
                    info->IsSubscription() ? platform::ProductType::Subscription : platform::ProductType::Consumable,
                .title = tools::Text(info->NameLocKey()),
                .price = info->PrintablePrice(),
            });
        }
    }
    // This object is the listener, so the result arrives in OnInitialized or OnInitializeFailed,
    // and purchases are refused until then.
    _service.Initialize(std::move(products), *this);
}

void PlayFabPurchaser::ProcessPurchase(const platform::Transaction& purchase) {
    spdlog::info("Store: Purchase Successful '{}'", purchase.productId);
    // Comes before the request: the buyer's action puts the overlay up again on success, and the
    // end of the recovery takes it away.
    ReportPurchaseDone(purchase.productId, true);
    // On the long-lived runner: a caller may change the scene on hearing of the success.
    platform::BackendClient::Instance().Send(
        this, protocol::GetUserInventoryRequest{},
        [](const protocol::UserInventory& inventory) { tools::Run(RecoverAllRewards(inventory.Inventory)); },
        [](const protocol::PlayFabError& error) {
            // The recovery will not run, so the overlay has to go here. The item stays in the
            // inventory for a later recovery.
            tools::TransitionManager::Instance()->DisplayOverlay(false);
            PlayFabManager::OnPlayFabError(error);
        });
    ReportPurchase(purchase);
}

// The delivery comes before the inventory is first read, so the recovery that follows the load grants the item.
void PlayFabPurchaser::OnPurchaseRedelivered(const platform::Transaction& purchase) {
    _unreported.push_back(purchase);
    if (player::SaveDataManager::Instance()->HasLoaded()) {
        ReportRedelivered();
    }
}

void PlayFabPurchaser::ReportRedelivered() {
    // The queue is emptied before the loop, so no purchase is reported twice.
    for (const platform::Transaction& purchase : std::exchange(_unreported, {})) {
        ReportPurchase(purchase);
    }
}

}  // namespace store
