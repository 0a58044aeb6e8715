#pragma once

#include <memory>

#include "tools/scenes/LoadSceneMode.h"
#include "tools/scenes/SceneIdentifier.h"
#include "tools/scenes/SceneModel.h"

namespace social {

/// Where the game goes once the backend has accepted the name.
struct PlayerNamePopUpModel : tools::SceneModel {
    tools::SceneIdentifier loadSceneOnNameSent = tools::SceneIdentifier::MainAccessScene;
    tools::LoadSceneMode loadSceneMode = tools::LoadSceneMode::Single;
    std::shared_ptr<tools::SceneModel> loadSceneModel;  ///< Null for a plain one.
};

}  // namespace social
