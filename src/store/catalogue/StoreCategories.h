#pragma once

#include "protocol/json/Json.h"

namespace store {

/// A catalogue item's class is the exact name of one of these.
NAMED_ENUM(StoreCategories, Uncategorized = -1, None = 0, Offer = 1, Gacha = 2, Currency = 3, Customization = 4,
           Students = 5, Home = 10, VIP = 20, Featured = 1000)

}  // namespace store
