/*
 * Drives a camera item along a path for scripted moves and switches the mode around each of them.
 * A move enters the automatic mode, tweens the stored position from wherever it stands, and
 * returns to the normal mode when the tween completes.
 */
#include "building/camera/InputMapCamera.h"

#include <QtQuick/private/qquickpath_p.h>

namespace building {

void InputMapCamera::SetManualCameraMode(bool enableMainCamera) {
    _currentCameraMode = CameraMode::eNormal;
    if (enableMainCamera && _movementCamera) _movementCamera->setVisible(true);
}

void InputMapCamera::SetAutomaticMode(bool disableMainCamera) {
    _currentCameraMode = CameraMode::eAutomatic;
    if (_movementCamera) _movementCamera->setVisible(!disableMainCamera);
}

engine::Tween InputMapCamera::MoveCameraTowardsPosition(float targetPosition, float speed) {
    SetAutomaticMode(false);
    // A speed of zero or less makes a tween of zero seconds instead of dividing by it.
    const float seconds = speed > 0 ? std::abs(targetPosition - _currentPosition) / speed : 0;
    return engine::TweenFloat(this, _currentPosition, targetPosition, seconds, [this](float at) { PlaceAt(at); })
        .OnComplete([this] { SetManualCameraMode(false); });
}

void InputMapCamera::PlaceAt(float position) {
    _currentPosition = position;
    const float length = Config.PosLimit - Config.NegLimit;
    if (_cameraSystem && _movementBezier && length != 0) {
        // With limits of -10 and 30, position 0 is (0 + 10) / 40 = 0.25 of the way along the path.
        _cameraSystem->setPosition(_movementBezier->pointAtPercent((position - Config.NegLimit) / length));
    }
}

}  // namespace building
