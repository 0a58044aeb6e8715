#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/scenes/SceneModel.h"

namespace building {

struct RoomData;

struct RoomSkinSelectionModel : tools::SceneModel {
    /// The level whose free skin is being picked; -1 to choose among the owned ones.
    int unlockedLevel = -1;
    const RoomData* roomData = nullptr;
    std::function<void(const std::string& skinID)> onSelect;
    std::vector<std::string> skinIDs;

    bool IsReward() const { return unlockedLevel >= 0; }
};

}  // namespace building
