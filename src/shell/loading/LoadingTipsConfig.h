/*
 * Describes the loading tips as read from JSON and picks one of them at random.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "protocol/json/Json.h"

namespace shell {

struct TipEntry {
    std::string EntryLocKey;
    std::string SupportImage;  ///< A picture's key, or empty.
};
BOOST_DESCRIBE_STRUCT(TipEntry, (), (EntryLocKey, SupportImage))

/// content/data/LoadingTipsConfig.json
struct LoadingTipsConfig {
    std::vector<TipEntry> Entries;

    // Entries must not be empty; ShowTips checks that before it calls.
    const TipEntry& GetRandomEntry() const { return engine::Random::Pick(Entries); }
};
BOOST_DESCRIBE_STRUCT(LoadingTipsConfig, (), (Entries))

}  // namespace shell
