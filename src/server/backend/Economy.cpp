/*
 * Serves the catalogue, the balances and the inventory. Changes of balance meet in `ChangeBalance`
 * and `SetBalance`, and both kinds of purchase end in `Deliver`, which credits bundled currency
 * and adds one instance. The functions check before they write and rely on the surrounding
 * transaction: a refusal half way through undoes the earlier writes. Changing calls have their
 * player to themselves, which is what makes reading a balance and then writing it sound.
 */
#include "server/backend/Economy.h"

#include "protocol/backend/StandInReceipts.h"
#include "server/backend/Secrets.h"

namespace server {

using namespace protocol;

namespace {

// Balances are stored and sent as `int`, while sums are formed in 64 bits.
constexpr std::int64_t kMaxBalance = std::numeric_limits<int>::max();
constexpr std::size_t kInstanceIdBytes = 8;
constexpr const char* kRealMoney = "RM";

// A missing row is refused and not read as 0, so a currency has to be set up by `SetBalance`
// before it can change.
int BalanceOf(CallContext& context, const std::string& currency) {
    const auto amount = context.database.Value<int>("SELECT amount FROM balances WHERE player_id = ? AND currency = ?",
                                                    context.playerId, currency);
    RefuseUnless(amount.has_value(), Code::InvalidRequest, "no such currency");
    return *amount;
}

// Clamps to the range from 0 to `kMaxBalance`: 2,147,483,000 plus 1,000 gives 2,147,483,647, and
// the excess is dropped. Callers that must not overdraw have to compare the balance beforehand,
// because a shortage is not reported here.
CurrencyBalance ChangeBalance(CallContext& context, const std::string& currency, std::int64_t change) {
    const auto balance =
        static_cast<int>(std::clamp<std::int64_t>(BalanceOf(context, currency) + change, 0, kMaxBalance));
    SetBalance(context, currency, balance);
    return {currency, balance};
}

// Zero and negative amounts are refused, so adding cannot be used to subtract, nor the other way
// round.
std::int64_t CheckedAmount(std::int64_t amount) {
    RefuseUnless(amount > 0 && amount <= kMaxBalance, Code::InvalidRequest, "the amount is out of range");
    return amount;
}

// Asks for the item as of the call's own time, so whether it is on sale can depend on `now`.
CatalogItem ItemOnSale(CallContext& context, const std::string& id) {
    auto item = context.content.FindItem(id, context.now);
    RefuseUnless(item.has_value(), Code::UnknownItem, "the catalogue has no such item");
    return std::move(*item);
}

/// The bundle's items get no instances: the game grants them when it consumes this one.
ItemInstance Deliver(CallContext& context, const CatalogItem& item) {
    if (item.Bundle) {
        for (const auto& [currency, amount] : item.Bundle->BundledVirtualCurrencies) {
            ChangeBalance(context, currency, amount);
        }
    }
    // An empty inventory gives 0, so the first instance gets place 1. The aggregate returns a row
    // in any case, which is why the result can be dereferenced below.
    const auto lastPlace = context.database.Value<std::int64_t>(
        "SELECT COALESCE(MAX(place), 0) FROM inventory WHERE player_id = ?", context.playerId);
    ItemInstance instance{item.ItemId, SecureRandomHex(kInstanceIdBytes), 1};
    context.database.Execute("INSERT INTO inventory VALUES (?, ?, ?, 1, ?)", context.playerId, instance.ItemInstanceId,
                             item.ItemId, *lastPlace + 1);
    return instance;
}

}  // namespace

// The starting balances double as the list of known currencies: one that is missing there cannot
// be stored.
void SetBalance(CallContext& context, const std::string& currency, int amount) {
    RefuseUnless(context.content.startingBalances.contains(currency) && amount >= 0, Code::InvalidRequest,
                 "not a balance");
    context.database.Execute(
        "INSERT INTO balances VALUES (?, ?, ?) ON CONFLICT (player_id, currency) DO UPDATE SET amount = "
        "excluded.amount",
        context.playerId, currency, amount);
}

void GiveStartingBalances(CallContext& context) {
    for (const auto& [currency, amount] : context.content.startingBalances) {
        SetBalance(context, currency, amount);
    }
}

CatalogResult Serve(CallContext& context, const GetCatalogItemsRequest&) {
    return {context.content.Catalog(context.now)};
}

CurrencyBalance Serve(CallContext& context, const AddUserVirtualCurrencyRequest& request) {
    return ChangeBalance(context, request.VirtualCurrency, CheckedAmount(request.Amount));
}

CurrencyBalance Serve(CallContext& context, const SubtractUserVirtualCurrencyRequest& request) {
    const std::int64_t amount = CheckedAmount(request.Amount);
    // Without this check, taking 50 from a balance of 30 would be clamped to 0 and look like a
    // success.
    RefuseUnless(BalanceOf(context, request.VirtualCurrency) >= amount, Code::InsufficientFunds,
                 "the balance is too low");
    return ChangeBalance(context, request.VirtualCurrency, -amount);
}

UserInventory Serve(CallContext& context, const GetUserInventoryRequest&) {
    UserInventory result;
    for (const auto& [currency, amount] : context.database.Rows<std::string, int>(
             "SELECT currency, amount FROM balances WHERE player_id = ?", context.playerId)) {
        result.VirtualCurrency[currency] = amount;
    }
    // Ordering by `place` lists the instances in the order in which they were delivered.
    for (const auto& [item, instance, uses] : context.database.Rows<std::string, std::string, int>(
             "SELECT item_id, instance_id, uses FROM inventory WHERE player_id = ? ORDER BY place", context.playerId)) {
        result.Inventory.push_back({item, instance, uses});
    }
    return result;
}

PurchaseResult Serve(CallContext& context, const PurchaseItemRequest& request) {
    const CatalogItem item = ItemOnSale(context, request.ItemId);
    const auto price = item.VirtualCurrencyPrices.find(request.VirtualCurrency);
    // The price the game sends must match the catalogue, so a purchase made at an outdated price
    // is refused and not charged differently. Real money is ruled out here because it is no
    // balance that could be spent.
    RefuseUnless(request.VirtualCurrency != kRealMoney && price != item.VirtualCurrencyPrices.end() &&
                     price->second == request.Price,
                 Code::WrongPrice, "that is not the item's price");
    RefuseUnless(BalanceOf(context, request.VirtualCurrency) >= request.Price, Code::InsufficientFunds,
                 "the balance is too low");
    // Charged before the delivery, so currency bundled with the item cannot help to pay for it.
    ChangeBalance(context, request.VirtualCurrency, -request.Price);
    return {{Deliver(context, item)}};
}

PurchaseResult Serve(CallContext& context, const GrantRealMoneyPurchaseRequest& request) {
    RefuseUnless(context.settings.allowTestPurchases, Code::NotAllowed, "this server takes no test purchases");
    RequireShortText(request.TransactionId, "the transaction id");
    RefuseUnless(IsTestTransactionOf(request.TransactionId, request.ItemId), Code::InvalidTransaction,
                 "the store does not know this transaction");
    // The receipt makes a transaction count once, even under a new request id or after its stored
    // answer has been forgotten.
    const auto receipts = context.database.Rows<std::string, std::string>(
        "SELECT player_id, instance_id FROM receipts WHERE transaction_id = ?", request.TransactionId);
    // Comes before the catalogue look-up, so a repeated transaction gets its first instance back
    // even when the item is no longer on sale.
    if (!receipts.empty()) {
        const auto& [buyer, instanceId] = receipts.front();
        RefuseUnless(buyer == context.playerId, Code::InvalidTransaction, "the transaction is another player's");
        return {{{request.ItemId, instanceId, 1}}};
    }
    const CatalogItem item = ItemOnSale(context, request.ItemId);
    RefuseUnless(item.VirtualCurrencyPrices.contains(kRealMoney), Code::WrongPrice, "the item is not sold for money");
    const ItemInstance instance = Deliver(context, item);
    // Written in the same transaction as the delivery; neither can be stored without the other.
    context.database.Execute("INSERT INTO receipts VALUES (?, ?, ?)", request.TransactionId, context.playerId,
                             instance.ItemInstanceId);
    return {{instance}};
}

ConsumeItemResult Serve(CallContext& context, const ConsumeItemRequest& request) {
    const auto uses = context.database.Value<int>("SELECT uses FROM inventory WHERE player_id = ? AND instance_id = ?",
                                                  context.playerId, request.ItemInstanceId);
    RefuseUnless(uses.has_value(), Code::UnknownItem, "the inventory has no such instance");
    // The upper bound keeps `uses` from going negative.
    RefuseUnless(request.ConsumeCount > 0 && request.ConsumeCount <= *uses, Code::InvalidRequest,
                 "the count is out of range");
    // Consuming 2 of 3 uses leaves 1. Consuming all 3 leaves 0, which the answer still reports
    // although the row is then deleted.
    const int remaining = *uses - request.ConsumeCount;
    context.database.Execute("UPDATE inventory SET uses = ? WHERE player_id = ? AND instance_id = ?", remaining,
                             context.playerId, request.ItemInstanceId);
    context.database.Execute("DELETE FROM inventory WHERE player_id = ? AND uses = 0", context.playerId);
    return {request.ItemInstanceId, remaining};
}

}  // namespace server
