#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace protocol {

/// Amounts by currency code ("SC", "HC", "EN", or "RM" for cents of real money), in authored order.
using CurrencyAmounts = OrderedMap<std::string, std::uint32_t>;

struct CatalogBundle {
    std::vector<std::string> BundledItems;  ///< An id listed n times is n units.
    CurrencyAmounts BundledVirtualCurrencies;
};
BOOST_DESCRIBE_STRUCT(CatalogBundle, (), (BundledItems, BundledVirtualCurrencies))

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;  ///< A text key.
    std::vector<std::string> Tags;
    std::string CustomData = "{}";  ///< The JSON text of an object whose values are all strings.
    CurrencyAmounts VirtualCurrencyPrices;
    std::optional<CatalogBundle> Bundle;
};
BOOST_DESCRIBE_STRUCT(CatalogItem, (),
                      (ItemId, ItemClass, DisplayName, Tags, CustomData, VirtualCurrencyPrices, Bundle))

/// Something bought and not yet consumed.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::optional<int> RemainingUses;
};
BOOST_DESCRIBE_STRUCT(ItemInstance, (), (ItemId, ItemInstanceId, RemainingUses))

}  // namespace protocol
