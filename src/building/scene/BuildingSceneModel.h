#pragma once

#include <string>

#include "player/staff/StaffDojo.h"
#include "tools/scenes/SceneModel.h"

namespace building {

struct BuildingSceneModel : tools::SceneModel {
    BuildingSceneModel() = default;
    explicit BuildingSceneModel(player::StaffDojo dojo) : DojoToLoad(dojo) {}

    player::StaffDojo DojoToLoad = player::StaffDojo::VantorZel;

    /// Throws std::out_of_range for anything but the two dojos.
    std::string BuildingID() const;
};

}  // namespace building
