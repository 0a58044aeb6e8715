#include "building/dojo/DojoSelectionController.h"

#include "building/scene/BuildingSceneLoader.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"

namespace building {

engine::Routine DojoSelectionController::InitializeScene() {
    const auto load = [this](player::StaffDojo dojo) { LoadDojo(dojo); };
    _vantorZelDojo->Init(player::StaffDojo::VantorZel, load);
    _sorelDojo->Init(player::StaffDojo::SorelDo, load);
    co_return;
}

void DojoSelectionController::LoadDojo(player::StaffDojo dojo) {
    _vantorZelDojo->Disable();
    _sorelDojo->Disable();
    progression::MissionsManager::Instance()->SetNextChapter(player::VZProfile::Instance()->CurrentDojo());
    BuildingSceneLoader::LoadScene(dojo);
}

}  // namespace building
