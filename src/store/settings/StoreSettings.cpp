/*
 * Reads the publisher's settings once, on first use, and keeps them for the whole run.
 */
#include "store/settings/StoreSettings.h"

#include "engine/assets/Assets.h"

namespace store {

const StoreSettings& StoreSettings::Get() {
    static const auto settings = engine::Assets::Read<StoreSettings>("StoreSettings");
    return settings;
}

}  // namespace store
