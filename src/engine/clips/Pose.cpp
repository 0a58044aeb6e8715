/*
 * Reads a clip's frames as figure poses or camera shots, and blends two of either. Both kinds of
 * Of take a pair of frames and a share from Clip::At. Positions and the field of view are blended
 * linearly, turns by Blend, which brings them back to unit length. A pose's frame is three numbers
 * for the hips and then four for each joint.
 */
#include "engine/clips/Pose.h"

#include <QtMath>

#include "engine/clips/Clip.h"

namespace engine {
namespace {

// Frames hold x, y, z, w, but the constructor takes the scalar first.
QQuaternion TurnOfFrame(std::span<const float> frame, std::size_t at) {
    return {frame[at + 3], frame[at], frame[at + 1], frame[at + 2]};
}

/// As QQuaternion::nlerp, without its guard against lengths beyond a float's range, which turns never have.
QQuaternion Blend(const QQuaternion& from, const QQuaternion& to, float share) {
    if (share <= 0) return from;
    if (share >= 1) return to;
    // A quaternion and its negative are the same turn. Flipping the sign when they point apart
    // takes the shorter way round.
    const float toward = QQuaternion::dotProduct(from, to) < 0 ? -share : share;
    const QQuaternion mixed = from * (1 - share) + to * toward;
    const float length = std::sqrt(QQuaternion::dotProduct(mixed, mixed));
    return qFuzzyIsNull(length) ? QQuaternion(0, 0, 0, 0) : mixed / length;
}

// Needs seven numbers: eye, target, and the field of view in radians.
CameraShot ShotOfFrame(std::span<const float> frame) {
    return {{frame[0], frame[1], frame[2]}, {frame[3], frame[4], frame[5]}, qRadiansToDegrees(frame[6])};
}

}  // namespace

Pose Pose::Of(const Clip& clip, float seconds) {
    const auto [before, after, share, face] = clip.At(seconds);
    const QVector3D from(before[0], before[1], before[2]), to(after[0], after[1], after[2]);
    Pose pose{.hips = from + (to - from) * share, .face = face};
    pose.turns.reserve(after.size() / 4);
    // Numbers that do not fill a whole turn are left out. Eleven numbers give turns at 3 and 7, so
    // two joints.
    for (std::size_t at = 3; at + 3 < after.size(); at += 4) {
        pose.turns.push_back(Blend(TurnOfFrame(before, at), TurnOfFrame(after, at), share));
    }
    return pose;
}

Pose Pose::Between(const Pose& from, Pose to, float share) {
    // Poses with different joint counts cannot be matched joint by joint, so the second is taken
    // whole, hips included.
    if (from.turns.size() != to.turns.size()) return to;
    to.hips = from.hips + (to.hips - from.hips) * share;
    for (std::size_t joint = 0; joint < to.turns.size(); ++joint) {
        to.turns[joint] = Blend(from.turns[joint], to.turns[joint], share);
    }
    return to;
}

CameraShot CameraShot::Of(const Clip& clip, float seconds) {
    const auto moment = clip.At(seconds);
    return Between(ShotOfFrame(moment.before), ShotOfFrame(moment.after), moment.share);
}

CameraShot CameraShot::Between(const CameraShot& from, const CameraShot& to, float share) {
    return {from.eye + (to.eye - from.eye) * share, from.target + (to.target - from.target) * share,
            std::lerp(from.fieldOfView, to.fieldOfView, share)};
}

}  // namespace engine
