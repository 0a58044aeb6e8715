#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/backend/BackendCall.h"
#include "protocol/backend/CatalogItem.h"

namespace protocol {

struct CatalogResult {
    std::vector<CatalogItem> Catalog;
};
BOOST_DESCRIBE_STRUCT(CatalogResult, (), (Catalog))

struct GetCatalogItemsRequest {
    BACKEND_CALL(GetCatalogItems, CatalogResult);
};
BOOST_DESCRIBE_STRUCT(GetCatalogItemsRequest, (), ())

struct CurrencyBalance {
    std::string VirtualCurrency;
    int Balance = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyBalance, (), (VirtualCurrency, Balance))

/// The amount is above 0; the balance stops at the largest int.
struct AddUserVirtualCurrencyRequest {
    BACKEND_CALL(AddUserVirtualCurrency, CurrencyBalance);
    std::string VirtualCurrency;
    std::int64_t Amount = 0;
};
BOOST_DESCRIBE_STRUCT(AddUserVirtualCurrencyRequest, (), (VirtualCurrency, Amount))

/// The amount is above 0; the balance stops at 0.
struct SubtractUserVirtualCurrencyRequest {
    BACKEND_CALL(SubtractUserVirtualCurrency, CurrencyBalance);
    std::string VirtualCurrency;
    std::int64_t Amount = 0;
};
BOOST_DESCRIBE_STRUCT(SubtractUserVirtualCurrencyRequest, (), (VirtualCurrency, Amount))

struct UserInventory {
    std::map<std::string, int> VirtualCurrency;  ///< Always "SC", "HC" and "EN".
    std::vector<ItemInstance> Inventory;         ///< Oldest first.
};
BOOST_DESCRIBE_STRUCT(UserInventory, (), (VirtualCurrency, Inventory))

struct GetUserInventoryRequest {
    BACKEND_CALL(GetUserInventory, UserInventory);
};
BOOST_DESCRIBE_STRUCT(GetUserInventoryRequest, (), ())

struct PurchaseResult {
    std::vector<ItemInstance> Items;
};
BOOST_DESCRIBE_STRUCT(PurchaseResult, (), (Items))

/// Takes the price, credits the bundle's currencies and adds one instance of the item, all or nothing.
struct PurchaseItemRequest {
    BACKEND_CALL(PurchaseItem, PurchaseResult);
    std::string ItemId;
    std::int64_t Price = 0;
    std::string VirtualCurrency;
};
BOOST_DESCRIBE_STRUCT(PurchaseItemRequest, (), (ItemId, Price, VirtualCurrency))

/// As a purchase without a price, once for each transaction: a repeat answers with the first instance and grants
/// nothing.
struct GrantRealMoneyPurchaseRequest {
    BACKEND_CALL(GrantRealMoneyPurchase, PurchaseResult);
    std::string ItemId;
    std::string TransactionId;  ///< From `TestTransactionId`.
};
BOOST_DESCRIBE_STRUCT(GrantRealMoneyPurchaseRequest, (), (ItemId, TransactionId))

struct ConsumeItemResult {
    std::string ItemInstanceId;
    int RemainingUses = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumeItemResult, (), (ItemInstanceId, RemainingUses))

struct ConsumeItemRequest {
    BACKEND_CALL(ConsumeItem, ConsumeItemResult);
    std::string ItemInstanceId;
    int ConsumeCount = 1;
};
BOOST_DESCRIBE_STRUCT(ConsumeItemRequest, (), (ItemInstanceId, ConsumeCount))

}  // namespace protocol
