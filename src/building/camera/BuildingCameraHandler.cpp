/*
 * Turns presses, drags and pinches into movements of a CameraRig, and emits moved when the scene
 * should read the camera's place again. Awake builds the rig, Update keeps it to the screen's
 * shape and advances a glide, and the input handlers pan and zoom. They share _executedMinDrag, by
 * which world elements tell a drag from a tap.
 */
#include "building/camera/BuildingCameraHandler.h"

#include "building/camera/CameraExtensions.h"
#include "building/input/InputManager.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "tools/scenes/SceneFlowHandler.h"

namespace building {

void BuildingCameraHandler::Awake() {
    // Built here and not on construction, because the values come from properties set in QML. The
    // aspect ratio is set before the rig is aimed and clamped.
    _rig = CameraRig({.buildingFocus = _buildingFocus,
                      .zoomBoundaries = _zoomBoundaries,
                      .playArea = {_playArea.x(), _playArea.y(), _playArea.z(), _playArea.w()}});
    FollowScreen();
    _rig.TargetBuilding();
    _rig.Clamp();
    emit moved();
}

void BuildingCameraHandler::FollowScreen() {
    const QSizeF screen = engine::Stage::Size();
    _rig.SetAspectRatio(static_cast<float>(screen.width() / screen.height()));
}

void BuildingCameraHandler::Update() {
    // Runs on each update, gliding or not, so a resized window is noticed.
    FollowScreen();
    if (!_rig.IsMovingToTarget()) return;
    _rig.Glide(engine::Time::DeltaTime());
    emit moved();
}

void BuildingCameraHandler::ManageCameraInputLock(bool locked) {
    _disablePlayerInput = locked;
    // The finger that is down may lift unheard, and the next one must not continue its drag.
    if (locked) onRelease();
}

void BuildingCameraHandler::onPress(QPointF position) {
    if (_disablePlayerInput) return;
    // Stops the timer of an earlier drag, which could otherwise clear the flag in the middle of
    // this one.
    _dragLock.Stop();
    _lastFingerPosition = position;
    _executedMinDrag = false;
    _isMoving = true;
}

void BuildingCameraHandler::onPressing(QPointF position) {
    if (_disablePlayerInput || !_isMoving) return;
    // Old place minus new, so the world follows the finger. With a sensitivity of 20 and a stage
    // 1000 wide, dragging 100 to the left pans by 2 units. Both axes are divided by the width to
    // keep one scale.
    const QPointF step =
        (std::exchange(_lastFingerPosition, position) - position) * _sensitivityScale / engine::Stage::Size().width();
    // Screen y grows downwards and the rig's upwards, hence the sign.
    _rig.Pan(QVector2D(QPointF(step.x(), -step.y())));
    emit moved();
    _executedMinDrag |= step.x() != 0;  // A purely vertical drag leaves taps alone.
    if (_rig.HasPannedOffFocus()) emit focusAbandoned(false);
}

void BuildingCameraHandler::onRelease() {
    _isMoving = false;
    _dragLock.Stop();
    // The flag outlasts the lift for a moment, so a tap reported with the release is still
    // refused.
    _dragLock = engine::InvokeAfter(this, _uiLockAfterDrag, [this] { _executedMinDrag = false; });
}

void BuildingCameraHandler::onZoom(float diff, QPointF, QPointF) {
    if (_disablePlayerInput) return;
    // A pinch counts as a drag from its first step, whatever its size.
    _executedMinDrag = true;
    _rig.Zoom(-diff * _zoomSensitivityScale * engine::Time::DeltaTime());
    emit moved();
    if (_rig.HasZoomedOffFocus()) emit focusAbandoned(true);
}

void BuildingCameraHandler::onZoomRelease(QPointF, QPointF) {
    _executedMinDrag = false;
}

bool BuildingCameraHandler::ExecutedMinDrag() const {
    // A pinch is released with the first finger that lifts, and the other may still be resting on a room.
    return _executedMinDrag || InputManager::Instance()->IsZooming();
}

bool BuildingCameraHandler::CanInteractWithWorldUI() const {
    return !ExecutedMinDrag() && InputManager::Instance()->IsInputActive() &&
           !tools::SceneFlowHandler::IsAdditiveSceneActive();
}

bool BuildingCameraHandler::IsOverUI() const {
    return InputManager::Instance()->IsPointerOverUIObject();
}

bool BuildingCameraHandler::ShowsWorld() const {
    // Default is bit 0 and UI is bit 1, so a mask of 1 shows the world without the interface.
    return (_cullingMask & CameraExtensions::Bit("Default")) != 0;
}

bool BuildingCameraHandler::ShowsInterface() const {
    return (_cullingMask & CameraExtensions::Bit("UI")) != 0;
}

}  // namespace building
