#pragma once

#include <string>

#include "protocol/json/Json.h"

namespace platform {

enum class ProductType { Consumable, Subscription };

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;  ///< As the purchase dialogue shows them.
    std::string price;
};

struct Transaction {
    std::string productId;
    std::string transactionId;
};
BOOST_DESCRIBE_STRUCT(Transaction, (), (productId, transactionId))

NAMED_ENUM(InitializationFailureReason, NoProductsAvailable)

NAMED_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined,
           /// The server refused the delivery. Nothing was bought.
           DeliveryRefused,
           /// Paid, but the server did not answer. The item is delivered at the next start.
           DeliveryPostponed)

/// What the purchase service reports to.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// The item is in the player's backend inventory. The transaction is finished when this returns.
    virtual void ProcessPurchase(const Transaction& purchase) = 0;
    /// The same for a transaction that an earlier run left unfinished.
    virtual void OnPurchaseRedelivered(const Transaction& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

}  // namespace platform
