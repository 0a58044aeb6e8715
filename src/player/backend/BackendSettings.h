/*
 * Reads the backend title ids from the game's content and picks the one in use.
 */
#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "protocol/json/Json.h"

namespace player {

/// Which backend title the game belongs to (content/data/BackendSettings.json).
struct BackendSettings {
    std::string LIVE_TITLE_ID;
    std::string PREVIEW_TITLE_ID;
    bool UsePreviewTitle = false;
    std::string RealtimeApplicationId;

    static BackendSettings Load();
    const std::string& TitleId() const { return UsePreviewTitle ? PREVIEW_TITLE_ID : LIVE_TITLE_ID; }
};
// Boost.Describe knows only the members listed here, so a new field must be added to the list as
// well to be visible to code that walks the struct.
BOOST_DESCRIBE_STRUCT(BackendSettings, (), (LIVE_TITLE_ID, PREVIEW_TITLE_ID, UsePreviewTitle, RealtimeApplicationId))

inline BackendSettings BackendSettings::Load() {
    return engine::Assets::Read<BackendSettings>("BackendSettings");
}

}  // namespace player
