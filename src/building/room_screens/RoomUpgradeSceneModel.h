#pragma once

#include <memory>

#include "shell/popups/GenericPopupSceneModel.h"

namespace player {
struct RoomSaveState;
}

namespace building {

struct RoomUpgradeSceneModel : shell::GenericPopupSceneModel {
    std::shared_ptr<player::RoomSaveState> rss;  ///< A room that has a next level.
};

}  // namespace building
