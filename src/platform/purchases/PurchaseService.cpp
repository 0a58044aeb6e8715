/*
 * Takes a purchase from the dialogue to a delivered item. `Confirm` writes a transaction to the
 * preferences and then asks the backend to grant it; the answer decides whether the record goes or
 * stays, and what the listener hears. Records that stay are sent again by the next `Initialize`,
 * which has to come first because it sets the listener that the other steps call.
 */
#include "platform/purchases/PurchaseService.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "platform/backend/BackendClient.h"
#include "platform/device/Preferences.h"
#include "protocol/backend/EconomyCalls.h"
#include "protocol/backend/StandInReceipts.h"

namespace platform {
namespace {

constexpr const char* c_unfinishedKey = "unfinishedTransactions";

std::vector<Transaction> LoadUnfinished() {
    try {
        return protocol::FromJsonText<std::vector<Transaction>>(
            Preferences::Instance().GetString(c_unfinishedKey, "[]"));
    } catch (const protocol::JsonError& error) {
        spdlog::error("The unfinished purchases cannot be read: {}", error.what());
        return {};
    }
}

void SetUnfinished(const Transaction& transaction, bool unfinished) {
    std::vector<Transaction> transactions = LoadUnfinished();
    // Erasing first keeps one entry per transaction id, so storing one that is already there does
    // not double it.
    std::erase_if(transactions, [&](const auto& other) { return other.transactionId == transaction.transactionId; });
    if (unfinished) {
        transactions.push_back(transaction);
    }
    Preferences::Instance().SetString(c_unfinishedKey, protocol::ToJsonText(transactions));
    Preferences::Instance().Flush();
}

}  // namespace

void PurchaseService::Initialize(std::vector<Product> products, PurchaseListener& listener) {
    _products = std::move(products);
    _listener = &listener;
    // The loop walks its own copy, so a delivery may rewrite the stored list meanwhile.
    for (const Transaction& transaction : LoadUnfinished()) {
        Deliver(transaction, true);
    }
    StartCoroutine(ReportInitialized());
}

engine::Routine PurchaseService::ReportInitialized() {
    co_await engine::NextFrame();
    if (_products.empty()) {
        _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    } else {
        _listener->OnInitialized();
    }
}

const Product* PurchaseService::ProductWithID(const std::string& id) const {
    const auto found = std::ranges::find(_products, id, &Product::id);
    return found == _products.end() ? nullptr : &*found;
}

void PurchaseService::InitiatePurchase(const Product& product) {
    _asked = product.id;
    _productTitle = QString::fromStdString(product.title);
    _productPrice = QString::fromStdString(product.price);
    emit changed();
}

std::optional<std::string> PurchaseService::CloseDialogue() {
    // Emptied before the listener is called, so a second `Confirm` or `Cancel` finds nothing to
    // report, and the listener may open the next dialogue from its callback.
    auto productId = std::exchange(_asked, std::nullopt);
    emit changed();
    return productId;
}

void PurchaseService::Cancel() {
    if (const auto productId = CloseDialogue()) {
        _listener->OnPurchaseFailed(*productId, PurchaseFailureReason::UserCancelled);
    }
}

void PurchaseService::Confirm() {
    const auto productId = CloseDialogue();
    if (!productId) {
        return;
    }
    if (declinePayments) {
        _listener->OnPurchaseFailed(*productId, PurchaseFailureReason::PaymentDeclined);
        return;
    }
    const Transaction transaction = {*productId,
                                     protocol::TestTransactionId(*productId, BackendClient::NewRequestId())};
    // Stored before it is sent: if the game stops between the two, the next start delivers it.
    SetUnfinished(transaction, true);
    Deliver(transaction, false);
}

void PurchaseService::Deliver(const Transaction& transaction, bool fromEarlierRun) {
    // Both lambdas hold a copy of the transaction, since the caller's may be gone when the answer
    // comes.
    const auto onDelivered = [=, this](const protocol::PurchaseResult&) {
        if (fromEarlierRun) {
            _listener->OnPurchaseRedelivered(transaction);
        } else {
            _listener->ProcessPurchase(transaction);
        }
        // Comes last, so that a stop before the listener is done leaves the record, and the
        // purchase is delivered again.
        SetUnfinished(transaction, false);
    };
    const auto onError = [=, this](const protocol::PlayFabError& error) {
        using enum protocol::PlayFabErrorCode;
        spdlog::warn("A purchase was not delivered: {}", error.Report());
        // These codes are final. `WrongPrice`, for one, drops the record and reports
        // `DeliveryRefused`, while a code not listed keeps it and reports `DeliveryPostponed`. For
        // a transaction from an earlier run the record changes in the same way, but the listener
        // is told nothing.
        const bool refused = error.code == NotAllowed || error.code == UnknownItem || error.code == WrongPrice ||
                             error.code == InvalidTransaction;
        SetUnfinished(transaction, !refused);
        if (!fromEarlierRun) {
            _listener->OnPurchaseFailed(transaction.productId, refused ? PurchaseFailureReason::DeliveryRefused
                                                                       : PurchaseFailureReason::DeliveryPostponed);
        }
    };
    BackendClient::Instance().Send(
        this, protocol::GrantRealMoneyPurchaseRequest{transaction.productId, transaction.transactionId}, onDelivered,
        onError);
}

}  // namespace platform
