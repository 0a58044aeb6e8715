#pragma once

#include <memory>
#include <string>

#include "player/state/RoomSaveState.h"
#include "tools/scenes/SceneModel.h"

namespace matchmaking {

struct QTESceneModel : tools::SceneModel {
    /// The asset key of the mini-game's template. Without its digits it is also the stem of its text keys.
    std::string Address;
    /// The room whose students' reward is at stake.
    std::shared_ptr<player::RoomSaveState> rss;
};

}  // namespace matchmaking
