#include "engine/clips/Pose.h"

#include <QtMath>

#include "engine/clips/Clip.h"

namespace engine {
namespace {

Pose PoseOfFrame(std::span<const float> frame, int face) {
    Pose pose{.hips = {frame[0], frame[1], frame[2]}, .face = face};
    pose.turns.reserve(frame.size() / 4);
    for (std::size_t i = 3; i + 3 < frame.size(); i += 4) {
        pose.turns.emplace_back(frame[i + 3], frame[i], frame[i + 1], frame[i + 2]);
    }
    return pose;
}

CameraShot ShotOfFrame(std::span<const float> frame) {
    return {{frame[0], frame[1], frame[2]}, {frame[3], frame[4], frame[5]}, qRadiansToDegrees(frame[6])};
}

}  // namespace

Pose Pose::Of(const Clip& clip, float seconds) {
    const auto [before, after, share, face] = clip.At(seconds);
    return Between(PoseOfFrame(before, face), PoseOfFrame(after, face), share);
}

Pose Pose::Between(const Pose& from, Pose to, float share) {
    if (from.turns.size() != to.turns.size()) return to;
    to.hips = from.hips + (to.hips - from.hips) * share;
    for (std::size_t joint = 0; joint < to.turns.size(); ++joint) {
        to.turns[joint] = QQuaternion::nlerp(from.turns[joint], to.turns[joint], share);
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
