#pragma once

#include <vector>

#include "tools/scenes/SceneIdentifier.h"

namespace support {

/// Every scene that the game can open: each `SceneIdentifier` but `None` and the pop-ups that nothing opens. A test
/// that must see every screen walks this, so a new identifier is checked as soon as it is declared.
std::vector<tools::SceneIdentifier> OpenableScenes();

}  // namespace support
