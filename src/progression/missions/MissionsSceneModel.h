/*
 * Carries the chapter for a scene to show as a non-owning pointer, null unless set.
 */
#pragma once

#include "tools/scenes/SceneModel.h"

namespace progression {

struct MissionSetData;

struct MissionsSceneModel : tools::SceneModel {
    const MissionSetData* MissionDataToShow = nullptr;
};

}  // namespace progression
