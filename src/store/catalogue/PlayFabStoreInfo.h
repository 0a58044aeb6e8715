#pragma once

#include <memory>

#include "protocol/backend/CatalogItem.h"
#include "store/catalogue/StoreItemInfoBase.h"

namespace protocol {
struct PlayFabError;
struct PurchaseResult;
}  // namespace protocol

namespace store {

/// The store's view of one catalogue item.
class PlayFabStoreInfo final : public StoreItemInfoBase, public std::enable_shared_from_this<PlayFabStoreInfo> {
public:
    /// Null, with the reason logged, for an item that cannot be sold: no usable price, or unreadable custom data.
    static std::shared_ptr<PlayFabStoreInfo> Create(const protocol::CatalogItem& item);
    /// Also null when the catalogue has no such item.
    static std::shared_ptr<PlayFabStoreInfo> Create(const std::string& itemID);

    const protocol::CatalogItem& Item() const { return _item; }

    std::string BackendItemID() const override { return _item.ItemId; }
    std::string NameLocKey() const override { return _item.DisplayName; }
    std::string ImageAddress() const override { return CustomValue("storeImgAddress"); }
    player::ECurrencyType Currency() const override;
    std::string PrintablePrice() const override;
    std::string PrintablePreviousPrice() const override;
    std::string PreviousPrice() const override { return CustomValue("prevPrice"); }
    bool IsStarterPack() const override;
    bool IsSeasonPass() const override;
    bool IsSubscription() const override;
    bool IsFeatured() const override;
    bool IsIAP() const override;
    bool IsDailyItem() const override { return CustomValue("isDaily") == "true"; }
    std::optional<StoreCategories> Category() const override;
    StoreItemSize ItemSize() const override;
    std::string BannerText() const override;
    protocol::DateTime ItemExpireDate() const override;
    bool HasBanner() const override { return !BannerText().empty(); }
    std::string BackendCurrencyID() const override { return _item.VirtualCurrencyPrices.begin()->first; }
    std::uint32_t Price() const override { return _item.VirtualCurrencyPrices.begin()->second; }
    std::optional<std::uint32_t> CurrencyAmount() const override;
    std::vector<std::string> StarterStudents() const override;
    void Purchase() override;

    /// Empty when the key is missing.
    std::string CustomValue(const std::string& key) const;

private:
    explicit PlayFabStoreInfo(protocol::CatalogItem item) : _item(std::move(item)) {}

    void PurchaseAtTheBackend();
    void OnPurchased(const protocol::PurchaseResult& result);
    void PayThePrice() const;
    void OnAnswered(bool success);
    void OnPurchaseError(const protocol::PlayFabError& error);

    protocol::CatalogItem _item;
    std::string _requestId;  // Kept while an attempt is unanswered, so that its retry cannot charge again.
    bool _retryingConnection = false;
};

}  // namespace store
