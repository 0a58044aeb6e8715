#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "player/wallet/ECurrencyType.h"
#include "protocol/time/DateTime.h"
#include "store/catalogue/StoreCategories.h"

namespace store {

NAMED_ENUM(StoreItemSize, Small = 0, Big = 1)

/// One thing on sale, as a screen shows and buys it.
class StoreItemInfoBase {
public:
    virtual ~StoreItemInfoBase() = default;

    /// Raised with the outcome at the end of each attempt to buy.
    engine::Event<bool> OnPurchaseComplete;

    virtual std::string BackendItemID() const = 0;
    /// The description's key is this followed by ".Desc".
    virtual std::string NameLocKey() const = 0;
    virtual std::string ImageAddress() const = 0;
    /// `eCount` stands for real money.
    virtual player::ECurrencyType Currency() const = 0;
    virtual std::string PrintablePrice() const = 0;
    virtual std::string PrintablePreviousPrice() const = 0;
    /// Empty when the item is not discounted.
    virtual std::string PreviousPrice() const = 0;
    virtual bool IsStarterPack() const = 0;
    virtual bool IsSeasonPass() const = 0;
    virtual bool IsSubscription() const = 0;
    virtual bool IsFeatured() const = 0;
    virtual bool IsIAP() const = 0;
    virtual bool IsDailyItem() const = 0;
    virtual std::optional<StoreCategories> Category() const = 0;
    virtual StoreItemSize ItemSize() const = 0;
    virtual std::string BannerText() const = 0;
    /// The minimum date when the offer has no end.
    virtual protocol::DateTime ItemExpireDate() const = 0;
    virtual bool HasBanner() const = 0;
    virtual std::string BackendCurrencyID() const = 0;
    /// In cents for real money.
    virtual std::uint32_t Price() const = 0;
    /// What a pack of one currency and nothing else holds.
    virtual std::optional<std::uint32_t> CurrencyAmount() const = 0;
    /// The students that a starter pack brings, one a dojo; empty for any other item.
    virtual std::vector<std::string> StarterStudents() const = 0;
    /// Buys with virtual currency. The balance is the caller's to check.
    virtual void Purchase() = 0;
};

}  // namespace store
