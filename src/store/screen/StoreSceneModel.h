#pragma once

#include <functional>

#include "store/catalogue/StoreCategories.h"
#include "tools/scenes/SceneModel.h"

namespace store {

struct StoreSceneModel : tools::SceneModel {
    StoreCategories openOnCategory = StoreCategories::Home;
    /// Stops the drawing of the 3D scenes underneath while the store covers them.
    bool toggleCameras = false;
    std::function<void()> OnClose;
};

}  // namespace store
