/*
 * Turns a shake's settings into a path of waypoints once, then reads the offset along it by
 * elapsed time. The path starts and ends at zero, so the camera leaves its place and returns to it
 * without a jump.
 */
#include "fight/animation/CameraShaker.h"

#include <QtMath>

#include "engine/core/Random.h"
#include "fight/animation/AnimationSegment.h"

namespace fight {

void CameraShaker::Shake(const CamShake& shake, float animSpeed) {
    _duration = shake.duration / animSpeed;
    _elapsed = 0;
    _snapping = shake.snapping;

    const QVector3D strength(shake.strength.at(0), shake.strength.at(1), shake.strength.at(2));
    // A vibrato of 10 over 1 second at speed 2 lasts 0.5 seconds and gives 5 swings; with fadeOut
    // their strengths are 1, 0.8, 0.6, 0.4 and 0.2.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * _duration));
    float degrees = engine::Random::Range(0.0f, 360.0f);
    _waypoints = {QVector3D()};
    for (int swing = 0; swing < swings; ++swing) {
        degrees += 180 + engine::Random::Range(-shake.randomness, shake.randomness);
        const float angle = qDegreesToRadians(degrees);
        const float left = shake.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
        _waypoints.push_back(strength * QVector3D(std::cos(angle), std::sin(angle), std::sin(2 * angle)) * left);
    }
    _waypoints.emplace_back();
}

QVector3D CameraShaker::Offset() const {
    // Before the first shake both times are 0, so this also prevents a division by zero and a read
    // of empty waypoints.
    if (_elapsed >= _duration) return {};
    const float position = _elapsed / _duration * static_cast<float>(_waypoints.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(position), _waypoints.size() - 2);
    const QVector3D offset =
        _waypoints[index] + (_waypoints[index + 1] - _waypoints[index]) * (position - static_cast<float>(index));
    return _snapping ? QVector3D(std::round(offset.x()), std::round(offset.y()), std::round(offset.z())) : offset;
}

}  // namespace fight
