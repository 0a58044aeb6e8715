#pragma once

#include "tools/scenes/SceneModel.h"

namespace progression {

struct Narrative;

struct NarrativeSceneModel : tools::SceneModel {
    /// The story scene or god box to show; it belongs to the title data.
    Narrative* Config = nullptr;
    /// Its scene has loaded and is on the stack.
    bool isOpen = false;
};

}  // namespace progression
