/*
 * Creates the purchaser on waking, and sets it up when the backend is ready, since its products
 * come from the catalogue.
 */
#include "store/purchase/IAPManager.h"

#include "platform/purchases/PurchaseService.h"
#include "player/backend/PlayFabManager.h"
#include "store/purchase/PlayFabPurchaser.h"

namespace store {

void IAPManager::Awake() {
    _purchaser = std::make_unique<PlayFabPurchaser>(*_service);
    player::PlayFabManager::Instance()->OnBackendReady.Subscribe(this, [this] { _purchaser->Init(); });
}

}  // namespace store
