/*
 * Runs one real-money purchase at a time and blocks the back key and the screen while it lasts.
 * BuyProductByID notes the product and the action and passes the purchase to the service;
 * ReportPurchaseDone undoes this for success and failure alike.
 */
#include "store/purchase/PurchaserBase.h"

#include <spdlog/spdlog.h>

#include "platform/purchases/PurchaseService.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace store {

const platform::Product* PurchaserBase::GetProductInfo(const std::string& id) const {
    // Before the store is ready even a known id gives null, which makes BuyProductByID refuse it.
    return _initialized ? _service.ProductWithID(id) : nullptr;
}

void PurchaserBase::BuyProductByID(const std::string& id, std::function<void(bool)> onPurchaseDone) {
    const platform::Product* product = GetProductInfo(id);
    // A non-empty _awaitedProduct also serves as the lock against a second purchase.
    if (product && _awaitedProduct.empty()) {
        // Noted before the service is called, so an outcome that arrives within that call still
        // finds its action.
        _awaitedProduct = id;
        _onPurchaseDone = std::move(onPurchaseDone);
        spdlog::info("Store: Purchasing product async -> {}", id);
        tools::TransitionManager::HoldBackKey(this, true);  // It would close the scenes under the dialogue.
        HoldOverlay(true);
        _service.InitiatePurchase(*product);
        return;
    }
    if (onPurchaseDone) {
        // A refused request is answered at once, and the purchase already under way keeps its own
        // action.
        onPurchaseDone(false);
    }
    if (!_initialized) {
        spdlog::error("Store: Not initialized");
    } else if (!product) {
        spdlog::error("Store: Product not found -> {}", id);
    } else {
        spdlog::warn("Store: Still purchasing {}", _awaitedProduct);
    }
}

// Until the outcome is in, nothing may be bought again: the grant of an earlier purchase ending meanwhile would
// otherwise take away the overlay that the buyer put up.
void PurchaserBase::HoldOverlay(bool held) {
    if (tools::TransitionManager* transitions = tools::TransitionManager::Instance()) {
        transitions->HoldOverlay(held);
    }
}

void PurchaserBase::RestorePurchases() const {
    if (!_initialized) {
        spdlog::info("RestorePurchases FAIL. Not initialized.");
    }
}

void PurchaserBase::OnInitializeFailed(platform::InitializationFailureReason reason) {
    _initialized = false;
    _fatal = true;
    spdlog::error("Store: Error initializing, reason:{}", reason);
}

void PurchaserBase::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) {
    using enum platform::PurchaseFailureReason;
    ReportPurchaseDone(productId, false);
    spdlog::info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
    // A player who cancelled knows it already and gets no message.
    if (reason != UserCancelled) {
        tools::Toast(tools::Text(reason == DeliveryPostponed ? "Store.PurchasePostponed" : "Store.PurchaseFailed"));
    }
}

void PurchaserBase::ReportPurchaseDone(const std::string& productId, bool success) {
    // An outcome for another product leaves the waiting purchase as it is.
    if (productId != _awaitedProduct) {
        return;
    }
    // The lock and the holds are released first, so the action below may start a new purchase.
    _awaitedProduct.clear();
    tools::TransitionManager::HoldBackKey(this, false);
    HoldOverlay(false);
    // The member is emptied before the call, so a purchase begun inside the action keeps the new
    // one.
    if (const auto onPurchaseDone = std::exchange(_onPurchaseDone, {})) {
        onPurchaseDone(success);
    }
}

}  // namespace store
