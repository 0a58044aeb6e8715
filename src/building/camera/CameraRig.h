#pragma once

#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>

namespace building {

/// The limits and speeds of the building's camera. Depth grows away from the viewer.
struct CameraRigSettings {
    /// Bounds of the pivot, not an origin and a size.
    struct PlayArea {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    QVector3D buildingFocus;
    QVector2D zoomBoundaries;  ///< The camera's depth from the pivot: x farthest out, y nearest in.
    PlayArea playArea;
    float aspectRatioScale = 1;
    float zoomAreaIncrease = 0.01F;
    float lerpSpeed = 3;
    float zoomOutOfFocus = 0.9F;
    float thresholdRadiusForUnfocusing = 0.7F;
};

/// The geometry of the building's camera: a pivot that pans across the facade and a camera that zooms along the
/// pivot's depth axis.
class CameraRig {
public:
    CameraRig() = default;
    explicit CameraRig(const CameraRigSettings& settings);

    /// Narrow screens may pan further sideways, and show more of a tall building from the same depth.
    void SetAspectRatio(float widthOverHeight);
    /// Headroom above the play area, for the added floors, which the overview then takes in.
    void SetVerticalOffset(float offset);

    void TargetBuilding();
    void TargetRoom(QVector3D target, QQuaternion rotation = {});
    void PanTo(QVector3D target, QQuaternion rotation = {});
    void DisableFocus() { _isFocused = false; }

    /// Advances the glide, if one runs.
    void Glide(float deltaTime);
    void Pan(QVector2D offset);
    /// Positive moves in.
    void Zoom(float depth);
    void Clamp();

    bool IsMovingToTarget() const { return _lerpRate < 1; }
    bool HasPannedOffFocus() const;
    bool HasZoomedOffFocus() const;

    QVector3D Pivot() const { return _pivot; }
    QQuaternion Rotation() const { return _rotation; }
    /// The camera's depth from the pivot.
    float Depth() const { return _depth; }

private:
    /// 0 fully out, 1 fully in.
    float CurrentZoomNorm() const;
    /// The depth from which the overview takes in the whole building.
    float OverviewDepth() const;

    CameraRigSettings _settings;
    float _resolutionAdjustment = 1;
    float _verticalOffset = 0;

    QVector3D _pivot;
    QQuaternion _rotation;
    float _depth = 0;

    float _lerpRate = 1;
    QVector3D _pivotTarget;
    QQuaternion _targetRotation;
    float _zoomTarget = 0;

    bool _isFocused = false;
    QVector3D _anchorPoint;
};

}  // namespace building
