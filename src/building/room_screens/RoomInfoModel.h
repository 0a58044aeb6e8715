/*
 * Hands a room's saved state, shared and not copied, to its information screen.
 */
#pragma once

#include <memory>

#include "tools/scenes/SceneModel.h"

namespace player {
struct RoomSaveState;
}

namespace building {

struct RoomInfoModel : tools::SceneModel {
    std::shared_ptr<player::RoomSaveState> rss;
};

}  // namespace building
