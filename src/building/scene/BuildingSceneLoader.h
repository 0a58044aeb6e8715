#pragma once

#include "player/staff/StaffDojo.h"

namespace building {

struct BuildingSceneLoader {
    /// Makes `dojo` the current one and opens its building as the main scene.
    static void LoadScene(player::StaffDojo dojo);
};

}  // namespace building
