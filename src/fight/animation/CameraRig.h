#pragma once

#include <QObject>
#include <QPointer>
#include <QQuaternion>
#include <QtQml/qqml.h>

#include "engine/clips/Pose.h"
#include "fight/animation/CameraChain.h"
#include "fight/animation/CameraShaker.h"

namespace fight {

/// Places the fight's camera: along a segment's chain, mirrored when the second fighter performs, and shaken.
class CameraRig : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// The scene's perspective camera. The rig sets its position, rotation and field of view itself in each frame, so
    /// that no binding has to be woken for them.
    Q_PROPERTY(QObject* camera READ CameraItem WRITE SetCamera NOTIFY cameraChanged)

public:
    /// Glides from where it is into the chain. With an empty chain it stays where it is.
    void Follow(CameraChain chain, bool mirrored);
    void Show(float segmentTime, float frameTime);
    CameraShaker& Shaker() { return _cameraShaker; }
    QObject* CameraItem() const { return _camera; }
    void SetCamera(QObject* camera);

    QVector3D Position() const { return _shot.eye + _cameraShaker.Offset(); }
    QQuaternion Rotation() const { return QQuaternion::fromDirection(_shot.eye - _shot.target, {0, 1, 0}); }
    float FieldOfView() const { return _shot.fieldOfView; }

signals:
    void cameraChanged();

private:
    void Place() const;

    QPointer<QObject> _camera;
    CameraChain _chain;
    CameraShaker _cameraShaker;
    bool _mirrored = false;
    engine::CameraShot _shot;
    engine::CameraShot _leaving;
};

}  // namespace fight
