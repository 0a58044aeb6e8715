#pragma once

#include "engine/assets/Scenes.h"

namespace tools {

/// Single makes the main scene and replaces everything; Additive opens a pop-up on top.
using LoadSceneMode = engine::LoadSceneMode;

}  // namespace tools
