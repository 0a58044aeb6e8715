/*
 * Sets up two dojo cards, holds back their presses for the first half second, and turns a pick
 * into the loading of that dojo's scene. Both cards report to the same callback.
 */
#include "building/dojo/DojoSelectionController.h"

#include "building/scene/BuildingSceneLoader.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"

namespace building {
namespace {

constexpr double c_picksIgnoredForSeconds = 0.5;

}  // namespace

engine::Routine DojoSelectionController::InitializeScene() {
    const auto load = [this](player::StaffDojo dojo) { LoadDojo(dojo); };
    _vantorZelDojo->Init(player::StaffDojo::VantorZel, load);
    _sorelDojo->Init(player::StaffDojo::SorelDo, load);
    // Runs on its own, so that the scene's set-up ends without waiting for the half second.
    StartCoroutine(TakePicksOnceSeen());
    co_return;
}

engine::Routine DojoSelectionController::TakePicksOnceSeen() {
    // Disabled items let a press through to the pop-up behind them, which keeps it from the scene below.
    for (SelectDojoItem* item : {_vantorZelDojo, _sorelDojo}) item->setEnabled(false);
    co_await engine::RealSeconds(c_picksIgnoredForSeconds);
    for (SelectDojoItem* item : {_vantorZelDojo, _sorelDojo}) item->setEnabled(true);
}

void DojoSelectionController::LoadDojo(player::StaffDojo dojo) {
    // Both cards go dead before the load begins, so a second pick cannot start another.
    _vantorZelDojo->Disable();
    _sorelDojo->Disable();
    // The chapter advances in the dojo that was current until now, whichever card was picked.
    progression::MissionsManager::Instance()->SetNextChapter(player::VZProfile::Instance()->CurrentDojo());
    BuildingSceneLoader::LoadScene(dojo);
}

}  // namespace building
