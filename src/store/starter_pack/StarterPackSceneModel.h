/*
 * Tells the starter pack screen whether to skip the sale stage.
 */
#pragma once

#include "tools/scenes/SceneModel.h"

namespace store {

struct StarterPackSceneModel : tools::SceneModel {
    bool SkipToStudentSelection = false;
};

}  // namespace store
