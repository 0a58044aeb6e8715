#pragma once

#include <string>

#include "tools/scenes/SceneModel.h"

namespace fight {

/// The input of the fight scene.
struct ChampionshipModel : tools::SceneModel {
    std::string localStaffID;
    std::string remoteStaffID;
    std::string fightStage;  ///< The stage's asset key; a first-time fight chooses its own.
};

}  // namespace fight
