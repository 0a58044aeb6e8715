/*
 * Opens the missions popup on whichever mission set is current when the button is tapped, and
 * opens nothing if there is none; Awake looks for the enclosing Button and makes the subscription.
 */
#include "progression/missions_screen/MissionSceneLoader.h"

#include "engine/widgets/Button.h"
#include "progression/missions/MissionsManager.h"
#include "progression/missions/MissionsSceneModel.h"
#include "tools/scenes/TransitionManager.h"

namespace progression {

void MissionSceneLoader::Open() {
    MissionsSceneModel model;
    model.MissionDataToShow = MissionsManager::Instance()->CurrentMissionSet();
    if (model.MissionDataToShow) tools::OpenPopup(tools::SceneIdentifier::MissionsScene, model);
}

void MissionSceneLoader::Awake() {
    if (auto* button = engine::FindInParents<engine::Button>(this)) button->onClick.Subscribe(this, [] { Open(); });
}

}  // namespace progression
