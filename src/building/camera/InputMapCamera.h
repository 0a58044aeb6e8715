#pragma once

#include "engine/tweens/Tween.h"
#include "tools/services/Singleton.h"

Q_MOC_INCLUDE(<QtQuick / private / qquickpath_p.h>)
class QQuickPath;

namespace building {

/// The two ends of a map camera's path, in the units in which scripts name places on it.
struct CameraConfig {
    float NegLimit = 0;
    float PosLimit = 0;
};

/// A camera that scripted sequences move along a path, and that pop-ups block.
class InputMapCamera : public engine::Component, public tools::Singleton<InputMapCamera> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* movementCamera MEMBER _movementCamera)
    Q_PROPERTY(QQuickItem* cameraSystem MEMBER _cameraSystem)
    Q_PROPERTY(QQuickPath* movementBezier MEMBER _movementBezier)
    Q_PROPERTY(float negLimit READ NegLimit WRITE SetNegLimit)
    Q_PROPERTY(float posLimit READ PosLimit WRITE SetPosLimit)

public:
    enum class CameraMode { eBlocked = -1, eNormal = 0, eAutomatic = 1 };

    CameraConfig Config;

    CameraMode Mode() const { return _currentCameraMode; }
    void SetManualCameraMode(bool enableMainCamera);
    void SetAutomaticMode(bool disableMainCamera);
    void SetBlockedMode() { _currentCameraMode = CameraMode::eBlocked; }
    /// `speed` is in path units per second. The target is not held to the limits.
    engine::Tween MoveCameraTowardsPosition(float targetPosition, float speed);

protected:
    void Awake() override { AllowReplacement(); }
    void Start() override { SetManualCameraMode(true); }

private:
    void PlaceAt(float position);
    float NegLimit() const { return Config.NegLimit; }
    void SetNegLimit(float limit) { Config.NegLimit = limit; }
    float PosLimit() const { return Config.PosLimit; }
    void SetPosLimit(float limit) { Config.PosLimit = limit; }

    QQuickItem* _movementCamera = nullptr;
    QQuickItem* _cameraSystem = nullptr;
    QQuickPath* _movementBezier = nullptr;
    CameraMode _currentCameraMode = CameraMode::eNormal;
    float _currentPosition = 0;
};

}  // namespace building
