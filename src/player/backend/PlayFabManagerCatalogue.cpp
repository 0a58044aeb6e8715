/*
 * Answers questions about the items held in _catalog: lookup by id, the purchasable and featured
 * lists, the featured offer open now, prices and sort orders. Details such as dates, positions and
 * starter pack settings are strings inside an item's CustomData JSON, which GetCustomDataValue
 * parses afresh on each call and the more specific readers build on. Lookups hand out pointers
 * into _catalog, so they stay valid only while that container is left unchanged.
 */
#include <QString>
#include <algorithm>

#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"
#include "store/catalogue/StoreCategories.h"
#include "tools/time/TimeManager.h"

namespace player {
namespace {

constexpr float kCentsPerUnit = 100;

QString TrimmedCustomData(const protocol::CatalogItem& item, const std::string& key) {
    // A missing or non-string value reads as empty text, and outer whitespace is dropped, so " 12
    // " can still be parsed as a number.
    return QString::fromStdString(PlayFabManager::GetCustomDataValue(item, key).value_or("")).trimmed();
}

/// The currency and amount of the item's first price. An item without one sorts last.
std::pair<ECurrencyType, std::uint32_t> PriceOrderOf(const protocol::CatalogItem& item) {
    if (item.VirtualCurrencyPrices.empty()) return {ECurrencyType::eCount, UINT32_MAX};
    const auto& [code, amount] = item.VirtualCurrencyPrices.front();
    // A code missing from the currency table ranks as eCount, the same as real money, so among
    // such items the amount alone decides.
    return {PlayFabManager::GetCurrencyType(code).value_or(ECurrencyType::eCount), amount};
}

}  // namespace

const protocol::CatalogItem* PlayFabManager::GetCatalogItem(const std::string& id) const {
    const auto found = std::ranges::find(_catalog, id, &CatalogItem::ItemId);
    return found == _catalog.end() ? nullptr : &*found;
}

std::vector<const protocol::CatalogItem*> PlayFabManager::GetPurchasableItems() const {
    std::vector<const CatalogItem*> items;
    for (const CatalogItem& item : _catalog) {
        // Featured is itself a StoreCategories name and would pass the parse, so it has to be
        // excluded separately.
        if (protocol::ParseEnum<store::StoreCategories>(item.ItemClass) && !IsFeatured(item)) items.push_back(&item);
    }
    return items;
}

std::vector<const protocol::CatalogItem*> PlayFabManager::GetFeaturedItems() const {
    std::vector<const CatalogItem*> items;
    for (const CatalogItem& item : _catalog) {
        if (IsFeatured(item)) items.push_back(&item);
    }
    return items;
}

const protocol::CatalogItem* PlayFabManager::GetCurrentFeaturedItem() const {
    const protocol::DateTime now = tools::Now();
    // Catalogue order decides when offers overlap: the first open one not yet bought wins. A
    // missing startOffer reads as the minimum date and so counts as already begun, while a missing
    // endOffer reads as long past and keeps the offer closed.
    for (const CatalogItem* item : GetFeaturedItems()) {
        // Both dates are midnights, so an offer ends at the start of its last day.
        if (!VZProfile::Instance()->IsFeaturedItemBought(item->ItemId) &&
            GetDateFromCustomData(*item, "startOffer") <= now && now <= GetDateFromCustomData(*item, "endOffer")) {
            return item;
        }
    }
    return nullptr;
}

// Returns -1 both for an unknown id and for an item without a real-money price, so callers have to
// test for it before showing the number.
float PlayFabManager::GetIAPPrice(const std::string& id) const {
    const CatalogItem* item = GetCatalogItem(id);
    if (!item || !IsIAP(*item)) return -1;
    // Amounts are whole hundredths, so 499 gives 4.99. The lookup finds its key because IsIAP has
    // just checked for it.
    return static_cast<float>(item->VirtualCurrencyPrices.at(c_realMoneyCurrencyID)) / kCentsPerUnit;
}

std::optional<std::string> PlayFabManager::GetCustomDataValue(const CatalogItem& item, const std::string& key) {
    // With exceptions turned off, malformed JSON yields a discarded value in which find locates
    // nothing, so bad data and a missing key both end as nullopt.
    const auto data = protocol::Json::parse(item.CustomData, nullptr, false);
    const auto value = data.find(key);
    return value != data.end() && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

protocol::DateTime PlayFabManager::GetDateFromCustomData(const CatalogItem& item, const std::string& key) {
    return protocol::DateTime::ParseDayMonthYear(TrimmedCustomData(item, key).toStdString())
        .value_or(protocol::DateTime::MinValue());
}

bool PlayFabManager::HasTag(const CatalogItem& item, std::string_view tag) {
    return std::ranges::count(item.Tags, tag) > 0;
}

bool PlayFabManager::IsIAP(const CatalogItem& item) {
    return item.VirtualCurrencyPrices.contains(c_realMoneyCurrencyID);
}

bool PlayFabManager::isRegularStudentPack(const CatalogItem& item) {
    return HasTag(item, "StudentPack") && !IsFeatured(item);
}

bool PlayFabManager::IsFeatured(const CatalogItem& item) {
    return item.ItemClass == protocol::EnumName(store::StoreCategories::Featured);
}

int PlayFabManager::CompareItemsByCurrencies(const CatalogItem& a, const CatalogItem& b) {
    // The currency is compared first and the amount only within one currency: two items priced 100
    // and 250 in the same currency give -1.
    const auto order = PriceOrderOf(a) <=> PriceOrderOf(b);
    return (order > 0) - (order < 0);
}

int PlayFabManager::CompareItemsBySortPosition(const CatalogItem& a, const CatalogItem& b) {
    return GetItemSortPosition(a) < GetItemSortPosition(b) ? -1 : 1;
}

int PlayFabManager::GetItemSortPosition(const CatalogItem& item) {
    // Text that is missing or not a whole number becomes 0, which places the item ahead of those
    // with positive positions.
    return TrimmedCustomData(item, "sortPosition").toInt();
}

void PlayFabManager::InitStarterPackInfo(const CatalogItem& item) {
    if (const auto window = protocol::TimeSpan::Parse(TrimmedCustomData(item, "days").toStdString())) {
        // Unreadable text leaves the limit set earlier untouched. The students below are set
        // either way, with empty ids where the data has none.
        PlayerProfile::Instance()->SetStarterPackLimit(*window);
    } else {
        spdlog::error("The starter pack {} has no readable \"days\"", item.ItemId);
    }
    shell::GameConfig::Instance()->SetStarterPackStudents(GetCustomDataValue(item, "vantorStudent").value_or(""),
                                                          GetCustomDataValue(item, "sorelStudent").value_or(""));
}

}  // namespace player
