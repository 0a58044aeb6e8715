#include "store/catalogue/PlayFabStoreInfo.h"

#include <charconv>
#include <spdlog/spdlog.h>
#include <utility>

#include "platform/backend/BackendClient.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "protocol/backend/EconomyCalls.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/text/DialogueManager.h"

namespace store {
namespace {

using player::PlayFabManager;

std::optional<std::uint32_t> WholeNumber(const std::string& text) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string Dollars(std::uint32_t cents) {
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

/// Null for an item that can be sold.
const char* FaultOf(const protocol::CatalogItem& item) {
    if (item.VirtualCurrencyPrices.empty()) {
        return "it has no price";
    }
    if (!PlayFabManager::GetCurrencyType(item.VirtualCurrencyPrices.begin()->first)) {
        return "its price is in an unknown currency";
    }
    const std::string previous = PlayFabManager::GetCustomDataValue(item, "prevPrice").value_or("");
    if (!previous.empty() && !WholeNumber(previous)) {
        return "its prevPrice is not a whole number";
    }
    const std::string daily = PlayFabManager::GetCustomDataValue(item, "isDaily").value_or("");
    if (!daily.empty() && daily != "true" && daily != "false") {
        return "its isDaily is neither true nor false";
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<PlayFabStoreInfo> PlayFabStoreInfo::Create(const protocol::CatalogItem& item) {
    if (const char* fault = FaultOf(item)) {
        spdlog::warn("Store: {} is not offered: {}", item.ItemId, fault);
        return nullptr;
    }
    return std::shared_ptr<PlayFabStoreInfo>(new PlayFabStoreInfo(item));
}

std::shared_ptr<PlayFabStoreInfo> PlayFabStoreInfo::Create(const std::string& itemID) {
    const protocol::CatalogItem* item = PlayFabManager::Instance()->GetCatalogItem(itemID);
    if (!item) {
        spdlog::warn("Store: the catalogue has no {}", itemID);
        return nullptr;
    }
    return Create(*item);
}

std::string PlayFabStoreInfo::CustomValue(const std::string& key) const {
    return PlayFabManager::GetCustomDataValue(_item, key).value_or("");
}

player::ECurrencyType PlayFabStoreInfo::Currency() const {
    return PlayFabManager::GetCurrencyType(BackendCurrencyID()).value();
}

std::string PlayFabStoreInfo::PrintablePrice() const {
    if (IsIAP()) {
        return Dollars(Price());
    }
    return Price() == 0 ? tools::Text("Common.Free") : std::to_string(Price());
}

std::string PlayFabStoreInfo::PrintablePreviousPrice() const {
    const auto previous = WholeNumber(PreviousPrice());
    return previous && IsIAP() ? Dollars(*previous) : PreviousPrice();
}

bool PlayFabStoreInfo::IsStarterPack() const {
    return PlayFabManager::IsStarterPack(_item);
}

bool PlayFabStoreInfo::IsSeasonPass() const {
    return PlayFabManager::IsSeasonPass(_item);
}

bool PlayFabStoreInfo::IsSubscription() const {
    return PlayFabManager::IsSubscription(_item);
}

bool PlayFabStoreInfo::IsFeatured() const {
    return PlayFabManager::IsFeatured(_item);
}

bool PlayFabStoreInfo::IsIAP() const {
    return PlayFabManager::IsIAP(_item);
}

std::optional<StoreCategories> PlayFabStoreInfo::Category() const {
    return protocol::ParseEnum<StoreCategories>(_item.ItemClass);
}

StoreItemSize PlayFabStoreInfo::ItemSize() const {
    return protocol::ParseEnum<StoreItemSize>(CustomValue("storeItemSize")).value_or(StoreItemSize::Big);
}

std::string PlayFabStoreInfo::BannerText() const {
    const std::string key = CustomValue("bannerLocKey");
    return key.empty() ? "" : tools::Text(key);
}

protocol::DateTime PlayFabStoreInfo::ItemExpireDate() const {
    return PlayFabManager::GetDateFromCustomData(_item, "endOffer");
}

std::vector<std::string> PlayFabStoreInfo::StarterStudents() const {
    std::vector<std::string> students;
    for (const char* key : {"vantorStudent", "sorelStudent"}) {
        if (std::string id = CustomValue(key); !id.empty()) {
            students.push_back(std::move(id));
        }
    }
    return students;
}

std::optional<std::uint32_t> PlayFabStoreInfo::CurrencyAmount() const {
    const auto& bundle = _item.Bundle;
    if (!bundle || !bundle->BundledItems.empty() || bundle->BundledVirtualCurrencies.size() != 1) {
        return std::nullopt;
    }
    return bundle->BundledVirtualCurrencies.begin()->second;
}

void PlayFabStoreInfo::Purchase() {
    // The backend checks the price against its own balance, so it hears first of what was earned or spent here.
    auto& account = *player::PlayerProfile::Instance();
    const player::ECurrencyType currency = Currency();
    const bool unheard = currency != player::ECurrencyType::eCount && account.GetCurrencyUpdateByType(currency) != 0;
    if (!unheard && !account.CurrencyPushInFlight()) {
        PurchaseAtTheBackend();
        return;
    }
    const auto afterSync = [self = shared_from_this(), currency] {
        // The backend's balance may be lower than the one shown. An unanswered attempt may have been charged already.
        auto& synced = *player::PlayerProfile::Instance();
        if (self->_requestId.empty() && std::cmp_less(synced.GetCurrencyByType(currency), self->Price())) {
            self->OnAnswered(false);
            synced.DisplayNeedCurrencyPopup(currency);
            return;
        }
        self->PurchaseAtTheBackend();
    };
    // A change that the backend refused has given way to its balances, which the check above then reads.
    const auto onError = [self = shared_from_this(), afterSync](const protocol::PlayFabError& error) {
        error.code == protocol::PlayFabErrorCode::InsufficientFunds ? afterSync() : self->OnPurchaseError(error);
    };
    auto* backend = PlayFabManager::Instance();
    backend->StartCoroutine(backend->UpdateCurrencies(afterSync, onError));
}

void PlayFabStoreInfo::PurchaseAtTheBackend() {
    if (_requestId.empty()) {
        _requestId = platform::BackendClient::NewRequestId();
    }
    // What was paid for is granted even if the screen has gone by then, so the answer holds on to this description.
    const auto self = shared_from_this();
    platform::BackendClient::Instance().Send(
        nullptr, protocol::PurchaseItemRequest{BackendItemID(), Price(), BackendCurrencyID()},
        [self](const protocol::PurchaseResult& result) { self->OnPurchased(result); },
        [self](const protocol::PlayFabError& error) { self->OnPurchaseError(error); }, _requestId);
}

void PlayFabStoreInfo::OnPurchased(const protocol::PurchaseResult& result) {
    spdlog::info("Items Purchased: {}", protocol::ToJsonText(result));
    if (!result.Items.empty()) {
        PayThePrice();
        PlayFabManager::ConsumeVirtualItem(result.Items.back());
    }
    OnAnswered(!result.Items.empty());
}

/// The backend has taken the price. The wallet takes it too, in the save that records the purchase, before the balance
/// is read again: a local copy given back to a server that has lost its newest changes then pays for what it holds.
void PlayFabStoreInfo::PayThePrice() const {
    const player::ECurrencyType currency = Currency();
    if (currency == player::ECurrencyType::eCount) return;
    auto& account = *player::PlayerProfile::Instance();
    const int settled = account.GetCurrencyByType(currency) - account.GetCurrencyUpdateByType(currency);
    account.SetCurrencyFromBackend(currency, settled - static_cast<int>(Price()));
}

void PlayFabStoreInfo::OnPurchaseError(const protocol::PlayFabError& error) {
    if (error.code == protocol::PlayFabErrorCode::InsufficientFunds) {
        // The backend's balance is lower than the one shown: the wallet takes it, and the player learns why.
        spdlog::warn("Purchase refused: {}", error.Report());
        OnAnswered(false);
        PlayFabManager::Instance()->RequestBackendInventory(
            true, [currency = Currency()] { player::PlayerProfile::Instance()->DisplayNeedCurrencyPopup(currency); });
        return;
    }
    spdlog::error("Purchase Error {}:\n{}", error.CodeName(), error.Report());
    if (!error.IsServiceUnavailable()) {
        OnAnswered(false);
        return;
    }
    OnPurchaseComplete(false);
    _retryingConnection = true;
    tools::DisconnectionHandler::ConnectionLost([self = shared_from_this()] { self->Purchase(); });
}

// A refusal is an answer too: it shows that the connection is back.
void PlayFabStoreInfo::OnAnswered(bool success) {
    _requestId.clear();
    OnPurchaseComplete(success);
    if (std::exchange(_retryingConnection, false)) {
        tools::DisconnectionHandler::ConnectionRestablished();
    }
}

}  // namespace store
