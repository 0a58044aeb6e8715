/*
 * Runs a dojo's building scene from its entry to the selection of rooms. InitializeScene sets the
 * dojo and the chapter, lays out the building and arms the establishing shot. PostInitialization
 * starts the music and raises the display event, which leads on to the ended event and from there
 * to the entry screens. Afterwards the selected room steers the camera, and LayOutAgain swaps the
 * building for a new one. ProcessingChanges holds back both the focus event and a new layout.
 */
#include "building/scene/BuildingSceneController.h"

#include "building/camera/BuildingCameraHandler.h"
#include "building/input/InputManager.h"
#include "building/layout/BuildingFactory.h"
#include "building/layout/BuildingHandler.h"
#include "building/rooms/RoomController.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/rewards/VZDailyRankingRewardChecker.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/missions/MissionsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/home/HomeScreenSceneController.h"
#include "social/presence/PhotonChatManager.h"
#include "store/notifications/GameNotifications.h"
#include "store/rate_us/RateUsManager.h"
#include "store/starter_pack/StarterPackSceneController.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/events/EventParams.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace building {
namespace {

constexpr double kEstablishingShotSeconds = 1;
constexpr int kReminderDays = 3;
constexpr int kRemindersADay = 3;

// The QPointer turns null by itself when the controller is destroyed, which is what lets
// Instance() report a closed scene.
struct OpenBuildingScene {
    QPointer<BuildingSceneController> controller;
};

// Needs InitializeMissionSet to have run, since the current mission set is dereferenced.
const std::string& RunningChapterID() {
    return progression::MissionsManager::Instance()->CurrentMissionSet()->ID;
}

tools::GeneralEventParams ChapterParams() {
    return tools::GeneralEventParams().With(tools::EventParamsConstants::MissionSetIDKey, RunningChapterID());
}

}  // namespace

BuildingSceneController::BuildingSceneController() {
    engine::PerRun<OpenBuildingScene>().controller = this;
}

BuildingSceneController* BuildingSceneController::Instance() {
    return engine::PerRun<OpenBuildingScene>().controller;
}

bool BuildingSceneController::IsStill() const {
    return !_camera->IsMovingToTarget() && !ProcessingChanges;
}

engine::Routine BuildingSceneController::InitializeScene() {
    tools::DisconnectionHandler::SetBlockPopup(false);
    shell::HomeScreenSceneController::SetLastSeenWasMainAccessScene(false);
    InputManager::Instance()->DeactivateInput(false);
    // The other dojo may have been asked for while this one was on its way.
    player::VZProfile::Instance()->SetCurrentDojo(Model()->DojoToLoad);
    // The chapter comes first, so that it counts the cycles that the rooms have run in the player's absence.
    progression::MissionsManager::Instance()->InitializeMissionSet(Model()->DojoToLoad);
    LayOut();
    tools::TransitionManager::SetEnableBackButton(true);

    dailyRankingRewardChecker->CheckForDailyRankingReward();
    co_await engine::Until([this] { return dailyRankingRewardChecker->IsFinished(); });

    StartCoroutine(player::PlayerProfile::Instance()->InitEnergy());
    // The trigger must be subscribed before OnSceneLoaded raises OnBuildingDisplay, or the shot
    // would miss its event.
    SetUpEstablishingShot();
    store::GameNotifications::Instance()
        ->Entry(store::PushNotificationIdentifier::PlayReminder)
        ->PushMany(kReminderDays, kRemindersADay);
}

void BuildingSceneController::LayOut() {
    const BuildingFactory* factory = BuildingFactory::Instance();
    _instancedBuilding = factory->InstanciateBuilding(Model()->BuildingID(), _buildingHolder);
    _instancedBuilding->Init(*factory->GetBuildingConfig(Model()->BuildingID()));
    ToggleConstructionMode(true);
}

void BuildingSceneController::LayOutAgain() {
    // Requests that come in while one is waiting are merged into it, as the building is laid out
    // only when the wait ends.
    if (!_layOut) _layOut = StartCoroutine(LayOutWhenFree());
}

engine::Routine BuildingSceneController::LayOutWhenFree() {
    // At least one frame passes before the old building goes, so a room that asked for the new
    // layout can finish its own call first.
    do {
        co_await engine::NextFrame();
    } while (ProcessingChanges || tools::TransitionManager::IsWorking() ||
             tools::SceneFlowHandler::IsAdditiveSceneActive());
    // The selected room belongs to the building about to be destroyed, so it is deselected, and
    // the camera sent back to the whole building, while it still exists.
    if (_selectedRoom) UnfocusCamera(true);
    engine::DestroyImmediate(_instancedBuilding);
    LayOut();
}

void BuildingSceneController::SetUpEstablishingShot() {
    auto& trigger = _establishingShotTrigger;
    trigger.Event = tools::GameEvents::OnBuildingDisplay;
    // The chapter in the ID tells the chapters' shots apart, so that the count of one applies per
    // chapter and not to the whole game.
    trigger.TriggerID = "EstablishingShot" + RunningChapterID();
    trigger.Priority = std::numeric_limits<int>::max();
    trigger.TriggerCount = 1;
    trigger.Parallel = true;
    trigger.AdditionalParams[tools::EventParamsConstants::MissionSetIDKey] = RunningChapterID();
    trigger.OnTrigger = [this](const auto&) { StartCoroutine(EstablishingShot()); };
    trigger.SubscribeOnConditions();
}

engine::Routine BuildingSceneController::EstablishingShot() {
    // OnSceneLoaded switched input on just before raising the event, so it has to be switched off
    // again for the shot.
    InputManager::Instance()->DeactivateInput(false);
    emit establishingShotStarted();
    co_await engine::RealSeconds(kEstablishingShotSeconds);
    InputManager::Instance()->ActivateInput();
    tools::EventsManager::Instance()->NotifyTriggerFinished(_establishingShotTrigger);
    _establishingShotTrigger.UnSubscribeTrigger();
}

void BuildingSceneController::PostInitialization() {
    const bool vantor = player::VZProfile::Instance()->CurrentDojo() == player::StaffDojo::VantorZel;
    shell::AudioManager::Instance()->EnsureMusic(vantor ? shell::AudioID::VantorZelAmbient
                                                        : shell::AudioID::SorelDoAmbient);
    OnSceneLoaded();
}

void BuildingSceneController::OnSceneLoaded() {
    InputManager::Instance()->ActivateInput();
    // Built from the last step back: the display event ends in afterDisplay, which raises the
    // ended event, which in turn ends in afterShot and the entry screens.
    const auto afterShot = engine::Guard(this, [this] { OfferEntryScreens(); });
    const auto afterDisplay = engine::Guard(this, [afterShot] {
        tools::CallEvent(tools::GameEvents::OnEstablishingShotEnded, ChapterParams().Finally(afterShot));
    });
    tools::CallEvent(tools::GameEvents::OnBuildingDisplay, ChapterParams().Finally(afterDisplay));
}

void BuildingSceneController::OfferEntryScreens() {
    social::PhotonChatManager::Instance()->SendLastValidStatus();
    dailyRankingRewardChecker->TryToOpenDailyRankingRewardsScreen([] {
        // A true result ends the chain, so the rating check is reached only when the starter pack
        // and the season pass both return false.
        if (store::StarterPackSceneController::CheckForStarterPack(false)) return;
        if (progression::DailyRewardManager::Instance()->TryToDisplaySeasonPass(false)) return;
        store::RateUsManager::CheckForRateUsPopUp();
    });
}

void BuildingSceneController::OnFocusEnter() {
    _focus.Stop();
    _focus = StartCoroutine(AnnounceFocus());
}

engine::Routine BuildingSceneController::AnnounceFocus() {
    co_await engine::Until([this] { return IsStill(); });
    tools::CallEvent(tools::GameEvents::OnBuildingFocus, ChapterParams());
    _camera->ManageCameraInputLock(false);
}

void BuildingSceneController::OnFocusLost() {
    // Without this, a pending AnnounceFocus could unlock the camera after the focus is gone.
    _focus.Stop();
    _camera->ManageCameraInputLock(true);
}

void BuildingSceneController::OnBack() {
    DeselectRoom();
}

void BuildingSceneController::SetCameraOffset(float offset) {
    _camera->SetVerticalOffset(offset);
}

void BuildingSceneController::FocusCameraOnRoom(RoomController* room) {
    // The old room is let go before the new one is stored; the reverse order would deselect the
    // new room.
    DeselectRoom();
    _selectedRoom = room;
    _camera->TargetRoom(room->CamFocusPivot());
}

void BuildingSceneController::UnfocusCamera(bool zoomOut) {
    DeselectRoom();
    zoomOut ? _camera->TargetBuilding() : _camera->DisableFocus();
}

void BuildingSceneController::DeselectRoom() {
    // _selectedRoom is emptied before the room is told, so a nested call finds nothing to
    // deselect. A room destroyed in the meantime reads as null and is skipped.
    if (const auto room = std::exchange(_selectedRoom, nullptr)) room->DeselectRoom();
}

bool BuildingSceneController::IsRoomSelected(const RoomController* room) const {
    return _selectedRoom == room;
}

void BuildingSceneController::ToggleConstructionMode(bool edit) {
    _instancedBuilding->ReactToConstructionMode(edit);
}

void BuildingSceneController::SelectBuildingForConstruction(const RoomData& kind) {
    // Only the address is kept, so the kind has to outlive this scene's use of it.
    _roomContruction = &kind;
    ToggleConstructionMode(true);
}

void BuildingSceneController::ConfirmationPopup(RoomController* room) {
    if (_roomContruction) room->ConfirmationPopup(*_roomContruction);
}

void BuildingSceneController::SelectRoomForConstruction(RoomController* room, const RoomData& kind) {
    if (room->PayAndSetRoomType(kind)) {
        FocusCameraOnRoom(room);
    } else {
        spdlog::info("No money to construct this room");
    }
    // Runs whether or not the payment succeeded, so the kind stays selected and construction mode
    // is on.
    SelectBuildingForConstruction(kind);
}

}  // namespace building
