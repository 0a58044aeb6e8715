/*
 * Fills in the chapter progress of a dojo's button and, on a tap, lets the button's animation play
 * before it opens the screen. The tap starts one routine, which triggers the animation, waits for
 * its end and a further delay, and then opens a pop-up or loads a building.
 */
#include "building/dojo/HomeScreenDojoButton.h"

#include "building/scene/BuildingSceneLoader.h"
#include "matchmaking/menu/FightingMenuSceneModel.h"
#include "progression/deck/DeckManagementSceneModel.h"
#include "progression/missions/MissionsManager.h"
#include "store/analytics/GameplayEvents.h"
#include "store/screen/StoreSceneModel.h"
#include "tools/scenes/TransitionManager.h"

namespace building {

void HomeScreenDojoButton::Start() {
    // The other buttons have no missions to count and stay at 0 of 0.
    if (_mainAccessScene != VantorZel && _mainAccessScene != SorelDo) return;
    float done = 0;
    float total = 0;
    progression::MissionsManager::Instance()->GetCurrentMissionSetProgression(
        static_cast<player::StaffDojo>(_mainAccessScene), done, total);
    _missionsDone = static_cast<int>(done);
    _missionsTotal = static_cast<int>(total);
    emit changed();
}

void HomeScreenDojoButton::OnTap() {
    // While the handle is set, further taps are dropped, so a double tap opens one screen.
    if (!_opening) _opening = StartCoroutine(OpenAfterAnimation());
}

engine::Routine HomeScreenDojoButton::OpenAfterAnimation() {
    _buttonAnimator->SetTrigger("Tap");
    // The wait ends when the animation has played once through or the animator is in another
    // state, so a name that does not match cannot hold the button up forever.
    co_await engine::While([this] {
        return _buttonAnimator->IsName(_animationToWait.toStdString()) && _buttonAnimator->NormalizedTime() < 1;
    });
    co_await engine::RealSeconds(_animationDelay);
    Open();
}

void HomeScreenDojoButton::Open() {
    using tools::SceneIdentifier;
    switch (_mainAccessScene) {
        case Store:
            store::GameplayEvents::StoreButtonPressed("HomeScreenBigButton");
            tools::OpenPopup(SceneIdentifier::StoreScreen, store::StoreSceneModel());
            break;
        case Deck: tools::OpenPopup(SceneIdentifier::DeckManagerScreen, progression::DeckManagementSceneModel()); break;
        case Fight: tools::OpenPopup(SceneIdentifier::FightingMenu, matchmaking::FightingMenuSceneModel()); break;
        // The dojos have no case of their own: their numbers convert straight to `StaffDojo`.
        default: BuildingSceneLoader::LoadScene(static_cast<player::StaffDojo>(_mainAccessScene));
    }
}

}  // namespace building
