#pragma once

#include <QVector4D>

#include "building/camera/CameraRig.h"
#include "building/input/InputListener.h"

namespace building {

/// The building's camera under the player's fingers. It fills the stage, and its scene draws from where it says.
class BuildingCameraHandler : public ZoomInputListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D buildingFocus MEMBER _buildingFocus REQUIRED)
    Q_PROPERTY(QVector2D zoomBoundaries MEMBER _zoomBoundaries REQUIRED)
    /// Left, bottom, right and top.
    Q_PROPERTY(QVector4D playArea MEMBER _playArea REQUIRED)
    /// World units that a drag across the whole screen pans by.
    Q_PROPERTY(float sensitivityScale MEMBER _sensitivityScale)
    Q_PROPERTY(float zoomSensitivityScale MEMBER _zoomSensitivityScale)
    Q_PROPERTY(float uiLockAfterDrag MEMBER _uiLockAfterDrag)

    /// The camera's place; its z is a depth, which grows towards the building.
    Q_PROPERTY(QVector3D eye READ Eye NOTIFY moved)
    Q_PROPERTY(QQuaternion heading READ Heading NOTIFY moved)
    Q_PROPERTY(uint cullingMask MEMBER _cullingMask NOTIFY layersChanged)
    Q_PROPERTY(bool showsWorld READ ShowsWorld NOTIFY layersChanged)
    Q_PROPERTY(bool showsInterface READ ShowsInterface NOTIFY layersChanged)

public:
    void TargetBuilding() { _rig.TargetBuilding(); }
    void TargetRoom(QVector3D target) { _rig.TargetRoom(target); }
    void PanTo(QVector3D target) { _rig.PanTo(target); }
    void DisableFocus() { _rig.DisableFocus(); }
    void SetVerticalOffset(float offset) { _rig.SetVerticalOffset(offset); }
    /// A locked camera ignores touches, and still finishes a glide.
    void ManageCameraInputLock(bool locked);

    /// From the moment a touch moves the camera until shortly after it lifts, so that a drag is never also a tap.
    bool ExecutedMinDrag() const;
    bool IsMovingToTarget() const { return _rig.IsMovingToTarget(); }
    bool CanInteractWithWorldUI() const;
    bool IsOverUI() const;
    QVector3D Eye() const { return _rig.Pivot() + _rig.Rotation().rotatedVector({0, 0, _rig.Depth()}); }

    void onPress(QPointF position) override;
    void onPressing(QPointF position) override;
    void onRelease() override;
    void onZoom(float diff, QPointF a, QPointF b) override;
    void onZoomRelease(QPointF a, QPointF b) override;

signals:
    void moved();
    void layersChanged();
    /// The player has dragged or pinched away from the room in focus.
    void focusAbandoned(bool zoomOut);

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowScreen();
    QQuaternion Heading() const { return _rig.Rotation(); }
    bool ShowsWorld() const;
    bool ShowsInterface() const;

    QVector3D _buildingFocus;
    QVector2D _zoomBoundaries;
    QVector4D _playArea;
    float _sensitivityScale = 1;
    float _zoomSensitivityScale = 1;
    float _uiLockAfterDrag = 0.1F;
    uint _cullingMask = ~0U;

    CameraRig _rig;
    QPointF _lastFingerPosition;
    bool _isMoving = false;
    bool _executedMinDrag = false;
    bool _disablePlayerInput = false;
    engine::RoutineHandle _dragLock;
};

}  // namespace building
