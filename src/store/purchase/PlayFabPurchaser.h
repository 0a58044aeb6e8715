#pragma once

#include <vector>

#include "store/purchase/PurchaserBase.h"

namespace store {

/// Sells the catalogue's real-money items, and grants what a purchase has put into the backend inventory.
class PlayFabPurchaser final : public PurchaserBase {
public:
    explicit PlayFabPurchaser(platform::PurchaseService& service);

    void ProcessPurchase(const platform::Transaction& purchase) override;
    void OnPurchaseRedelivered(const platform::Transaction& purchase) override;

protected:
    void InitUsingBackendItems() override;

private:
    void ReportRedelivered();

    std::vector<platform::Transaction> _unreported;  // Redelivered before the saved game had loaded.
};

}  // namespace store
