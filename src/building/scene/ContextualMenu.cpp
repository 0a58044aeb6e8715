/*
 * Slides the menu of the selected room in and out and passes its buttons on to that room. Opening
 * locks the camera, blocks input, waits for an older menu to disappear, and finally raises
 * OnContextualMenuOpen, whose trigger here gives camera and input back. Opening and closing can
 * overlap, and they coordinate through _up, _opening and _currentRoom.
 */
#include "building/scene/ContextualMenu.h"

#include "building/camera/BuildingCameraHandler.h"
#include "building/input/InputManager.h"
#include "building/layout/BuildingFactory.h"
#include "building/room_screens/RoomInfoModel.h"
#include "building/rooms/RoomController.h"
#include "building/scene/BuildingSceneController.h"
#include "tools/events/EventParams.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace building {
namespace {

void GiveCameraBack() {
    auto* scene = BuildingSceneController::Instance();
    // Unlocks the camera only if the scene has the focus; otherwise it stays locked.
    scene->Camera()->ManageCameraInputLock(!scene->IsOnFocus);
}

}  // namespace

void ContextualMenu::Awake() {
    // Last in line: a tutorial step that takes the event over keeps the input in its own hands.
    _closeMenuTrigger.TriggerID = "ContextualMenuClose_EnableInput";
    _closeMenuTrigger.Event = tools::GameEvents::OnContextualMenuOpen;
    _closeMenuTrigger.Priority = std::numeric_limits<int>::min();
    _closeMenuTrigger.OnTrigger = [](const auto&) {
        GiveCameraBack();
        InputManager::Instance()->ActivateInput();
    };
    _closeMenuTrigger.SubscribeOnConditions();
}

void ContextualMenu::OpenContextualMenu(RoomController* room) {
    // A call for the room whose menu is already shown changes nothing.
    if (room != _currentRoom) _opening = StartCoroutine(OpenContextualMenuRoutine(room));
}

engine::Routine ContextualMenu::OpenContextualMenuRoutine(QPointer<RoomController> room) {
    const RoomType type = room->Type();
    BuildingSceneController::Instance()->Camera()->ManageCameraInputLock(true);
    InputManager::Instance()->DeactivateInput(false);
    // _up falls only at the end of CloseRoutine, so the title is not replaced while the old menu
    // is still sliding out.
    co_await engine::While([this] { return _up; });

    _roomTitle = QString::fromStdString(BuildingFactory::GetRoomConfiguration(type)->RoomName());
    _currentRoom = room;
    _up = true;
    emit changed();
    co_await Play("Show", "RoomContextualMenuIn");
    tools::CallEvent(tools::GameEvents::OnContextualMenuOpen, tools::ContextualMenuEventParams(type));
}

void ContextualMenu::CloseContextualMenu() {
    // The back key can arrive while the menu is still on its way in.
    if (_opening) {
        _opening.Stop();
        GiveCameraBack();
    }
    // Emptied before the slide-out, so the buttons do nothing during it and a second close starts
    // no second routine.
    if (std::exchange(_currentRoom, nullptr)) StartCoroutine(CloseRoutine());
}

engine::Routine ContextualMenu::CloseRoutine() {
    InputManager::Instance()->DeactivateInput(false);
    co_await Play("Hide", "RoomContextualMenuOut");
    setProperty("up", false);
    // An opening that waits for this close has blocked input for itself and releases it later
    // through the event.
    if (!_opening) InputManager::Instance()->ActivateInput();
}

engine::Wait ContextualMenu::Play(const char* trigger, const char* state) {
    _animator->SetTrigger(trigger);
    // The wait ends when the state has played through or the animator is no longer in it.
    return engine::While([this, state] { return _animator->IsName(state) && _animator->NormalizedTime() < 1; });
}

void ContextualMenu::OpenInfoPopUp() {
    if (!_currentRoom) return;
    RoomInfoModel model;
    model.rss = _currentRoom->Record();
    tools::OpenPopup(tools::SceneIdentifier::RoomInfo, std::move(model));
}

void ContextualMenu::AddStaff() {
    if (_currentRoom) _currentRoom->AddStaff();
}

void ContextualMenu::Rush() {
    if (_currentRoom) _currentRoom->Rush();
}

void ContextualMenu::Upgrade() {
    if (_currentRoom) _currentRoom->Upgrade();
}

void ContextualMenu::AssignSkin() {
    if (_currentRoom) _currentRoom->AssignSkin();
}

}  // namespace building
