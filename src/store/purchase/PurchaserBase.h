#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "platform/purchases/PurchaseListener.h"

namespace platform {
class PurchaseService;
}

namespace store {

/// Starts real-money purchases and hands each outcome to whoever asked.
class PurchaserBase : public QObject, public platform::PurchaseListener {
public:
    explicit PurchaserBase(platform::PurchaseService& service) : _service(service) {}

    void Init() { InitUsingBackendItems(); }
    bool IsInitialized() const { return _initialized; }
    /// The platform's store could not be set up; every purchase fails.
    bool Fatal() const { return _fatal; }
    /// Null for an unknown product, and before the store is ready.
    const platform::Product* GetProductInfo(const std::string& id) const;

    /// `onPurchaseDone` runs once. Success is reported when the item is in the inventory, before it is granted.
    /// Guard the action if its object can go meanwhile.
    void BuyProductByID(const std::string& id, std::function<void(bool)> onPurchaseDone);
    /// Everything bought lives in the backend inventory, so there is nothing to restore.
    void RestorePurchases() const;

    void OnInitialized() override { _initialized = true; }
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) override;

protected:
    virtual void InitUsingBackendItems() = 0;
    /// Runs the waiting action, if it waits for this product.
    void ReportPurchaseDone(const std::string& productId, bool success);

    platform::PurchaseService& _service;

private:
    static void HoldOverlay(bool held);

    bool _initialized = false;
    bool _fatal = false;
    std::string _awaitedProduct;
    std::function<void(bool)> _onPurchaseDone;
};

}  // namespace store
