/*
 * Passes the dojo on twice, once to the profile and once in the scene's model, from which the
 * scene sets the profile again when it initialises.
 */
#include "building/scene/BuildingSceneLoader.h"

#include "building/scene/BuildingSceneModel.h"
#include "player/progress/VZProfile.h"
#include "tools/scenes/TransitionManager.h"

namespace building {

void BuildingSceneLoader::LoadScene(player::StaffDojo dojo) {
    player::VZProfile::Instance()->SetCurrentDojo(dojo);
    tools::OpenMainScene(tools::SceneIdentifier::BuildingScene, BuildingSceneModel(dojo),
                         {.useTransitionAnimation = true, .queueOnWorking = true});
}

}  // namespace building
