/*
 * Declares the handlers for catalogue, currency, inventory and purchase calls, picked by overload
 * on the request's type, beside two balance helpers that the functions in Functions.cpp call
 * directly.
 */
#pragma once

#include "protocol/backend/EconomyCalls.h"
#include "server/backend/CallContext.h"

namespace server {

protocol::CatalogResult Serve(CallContext& context, const protocol::GetCatalogItemsRequest& request);
protocol::CurrencyBalance Serve(CallContext& context, const protocol::AddUserVirtualCurrencyRequest& request);
protocol::CurrencyBalance Serve(CallContext& context, const protocol::SubtractUserVirtualCurrencyRequest& request);
protocol::UserInventory Serve(CallContext& context, const protocol::GetUserInventoryRequest& request);
protocol::PurchaseResult Serve(CallContext& context, const protocol::PurchaseItemRequest& request);
protocol::PurchaseResult Serve(CallContext& context, const protocol::GrantRealMoneyPurchaseRequest& request);
protocol::ConsumeItemResult Serve(CallContext& context, const protocol::ConsumeItemRequest& request);

/// Refuses a currency that has no balance, and an amount below 0.
void SetBalance(CallContext& context, const std::string& currency, int amount);
// ResetProfile deletes no balances itself and leaves them to this call, which it makes after
// clearing the caller's data, statistics and inventory.
void GiveStartingBalances(CallContext& context);

}  // namespace server
