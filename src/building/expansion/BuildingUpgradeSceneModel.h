/*
 * Adds the installed and the offered upgrade to a pop-up's model.
 */
#pragma once

#include "shell/popups/BotomPopupSceneModel.h"

namespace building {

struct UpgradeConfiguration;

struct BuildingUpgradeSceneModel : shell::BotomPopupSceneModel {
    // Both must be set before the pop-up opens.
    const UpgradeConfiguration* CurrentUpgrade = nullptr;
    const UpgradeConfiguration* NextUpgrade = nullptr;
};

}  // namespace building
