#pragma once

#include "tools/scenes/SceneModel.h"

namespace progression {

struct SeasonPassSceneModel : tools::SceneModel {
    /// The player asked for the screen; it did not open by itself on a new date.
    bool forcedDisplay = false;
};

}  // namespace progression
