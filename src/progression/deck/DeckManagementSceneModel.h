#pragma once

#include "tools/scenes/SceneModel.h"

namespace progression {

struct DeckManagementSceneModel : tools::SceneModel {
    /// Empty for the first owned student.
    std::string startingStudent;
};

}  // namespace progression
