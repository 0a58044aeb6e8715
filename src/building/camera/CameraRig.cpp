#include "building/camera/CameraRig.h"

#include <algorithm>
#include <cmath>

namespace building {
namespace {

constexpr float BASE_RESOLUTION = 1.77F;
constexpr float kOverviewDistance = 10;
constexpr float kArrivalDistanceSquared = 0.1F;
constexpr float kArrivalDepth = 0.3F;
constexpr float kGlideFinished = 1.1F;
// The overview frames the building between the HUD's bars, from the ground floor's buttons to the top of the roof's
// sign, and comes no nearer than for the bare building. At the design size of the screen each metre of that height
// takes this much distance from the facade; a taller screen takes less.
constexpr float kOverviewDistancePerMetre = 2.25F;
constexpr float kBareBuildingHeight = 7.66F;
constexpr float kFacadeDistance = 12;  // From a camera at depth 0, as the building scene places it.
// The overview of added floors rises by a little less than half their height, as the HUD's top bar is the thinner.
constexpr float kOverviewRisePerMetre = 0.44F;

float InverseBlend(float from, float to, float value) {
    return from == to ? 0 : std::clamp((value - from) / (to - from), 0.0F, 1.0F);
}

}  // namespace

CameraRig::CameraRig(const CameraRigSettings& settings)
    : _settings(settings), _pivot(settings.buildingFocus), _depth(settings.buildingFocus.z() - kOverviewDistance) {}

void CameraRig::SetAspectRatio(float widthOverHeight) {
    _resolutionAdjustment = BASE_RESOLUTION / widthOverHeight;
}

void CameraRig::SetVerticalOffset(float offset) {
    _verticalOffset = offset;
    if (!_isFocused) TargetBuilding();
}

void CameraRig::TargetBuilding() {
    _isFocused = false;
    _pivotTarget = _settings.buildingFocus + QVector3D(0, _verticalOffset * kOverviewRisePerMetre, 0);
    _zoomTarget = OverviewDepth();
    _lerpRate = 0;
}

float CameraRig::OverviewDepth() const {
    const float taller = std::max(_resolutionAdjustment, 1.0F);
    const float distance = kOverviewDistancePerMetre * (kBareBuildingHeight + _verticalOffset) / taller;
    return std::min(_settings.buildingFocus.z() - kOverviewDistance, kFacadeDistance - distance);
}

void CameraRig::TargetRoom(QVector3D target, QQuaternion rotation) {
    _isFocused = true;
    _anchorPoint = {target.x(), target.y(), 0};
    _zoomTarget = _settings.zoomBoundaries.y();
    PanTo(target, rotation);
}

void CameraRig::PanTo(QVector3D target, QQuaternion rotation) {
    _pivotTarget = {target.x(), target.y(), _settings.buildingFocus.z()};
    _targetRotation = rotation;
    _lerpRate = 0;
}

void CameraRig::Glide(float deltaTime) {
    if (!IsMovingToTarget()) {
        return;
    }
    // The overview of a taller building moves its pivot little and its zoom much, so both must have arrived.
    if ((_pivot - _pivotTarget).lengthSquared() < kArrivalDistanceSquared &&
        std::abs(_depth - _zoomTarget) < kArrivalDepth) {
        _lerpRate = kGlideFinished;
        return;
    }
    _lerpRate += _settings.lerpSpeed * deltaTime;
    const float blend = std::min(_lerpRate, 1.0F);
    _pivot += (_pivotTarget - _pivot) * blend;
    _rotation = QQuaternion::nlerp(_rotation, _targetRotation, blend);
    _depth = std::lerp(_depth, _zoomTarget, blend);
}

void CameraRig::Pan(QVector2D offset) {
    _pivot += _rotation.rotatedVector(offset.toVector3D());
    Clamp();
}

void CameraRig::Zoom(float depth) {
    _depth += depth;
    Clamp();
}

void CameraRig::Clamp() {
    const auto& area = _settings.playArea;
    const float widen =
        _resolutionAdjustment * _settings.aspectRatioScale * (CurrentZoomNorm() * _settings.zoomAreaIncrease + 1);
    _pivot = {std::clamp(_pivot.x(), area.left * widen, area.right * widen),
              std::clamp(_pivot.y(), area.bottom, area.top + _verticalOffset), _settings.buildingFocus.z()};
    // A building too tall for the farthest zoom may still be seen whole.
    _depth = std::clamp(_depth, std::min(_settings.zoomBoundaries.x(), OverviewDepth()), _settings.zoomBoundaries.y());
}

bool CameraRig::HasPannedOffFocus() const {
    return _isFocused && _pivot.distanceToPoint(_anchorPoint) >= _settings.thresholdRadiusForUnfocusing;
}

bool CameraRig::HasZoomedOffFocus() const {
    const auto& zoom = _settings.zoomBoundaries;
    return _isFocused && InverseBlend(zoom.y(), zoom.x(), _depth) > _settings.zoomOutOfFocus;
}

float CameraRig::CurrentZoomNorm() const {
    return InverseBlend(_settings.zoomBoundaries.x(), _settings.zoomBoundaries.y(), _pivot.z() + _depth);
}

}  // namespace building
