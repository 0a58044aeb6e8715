#pragma once

#include "tools/scenes/SceneModel.h"

namespace fight {
struct FightModeConfig;
}

namespace matchmaking {

struct FightingMenuSceneModel : tools::SceneModel {
    /// When set, the mode list is passed over. A friend fight sets it.
    const fight::FightModeConfig* preSelectedFightMode = nullptr;
};

}  // namespace matchmaking
