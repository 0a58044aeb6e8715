/*
 * Blends the camera from its last shot into the current chain and writes the result to the scene's
 * camera. The shake is added only in Position(), so it never enters the shot from which the next
 * glide starts.
 */
#include "fight/animation/CameraRig.h"

#include <QEasingCurve>

namespace fight {
namespace {

constexpr float kCameraGlideTime = 0.35f;

}  // namespace

void CameraRig::Follow(CameraChain chain, bool mirrored) {
    _chain = std::move(chain);
    _mirrored = mirrored;
    _leaving = _shot;
}

void CameraRig::Show(float segmentTime, float frameTime) {
    _cameraShaker.Advance(frameTime);
    if (auto shot = _chain.At(segmentTime)) {
        if (_mirrored) {
            shot->eye[0] *= -1;
            shot->target[0] *= -1;
        }
        // The curve holds its input between 0 and 1, so the glide ends after kCameraGlideTime.
        // Halfway, at 0.175 seconds, the share is already 0.75.
        const auto share = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(segmentTime / kCameraGlideTime);
        _shot = engine::CameraShot::Between(_leaving, *shot, static_cast<float>(share));
    }
    Place();
}

void CameraRig::SetCamera(QObject* camera) {
    if (_camera == camera) return;
    _camera = camera;
    Place();
    emit cameraChanged();
}

void CameraRig::Place() const {
    if (!_camera) return;
    _camera->setProperty("position", Position());
    _camera->setProperty("rotation", Rotation());
    _camera->setProperty("fieldOfView", FieldOfView());
}

}  // namespace fight
