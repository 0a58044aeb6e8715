#pragma once

#include <QQuaternion>
#include <QVector3D>
#include <vector>

namespace engine {

class Clip;

/// How a figure stands at one moment.
struct Pose {
    static Pose Of(const Clip& clip, float seconds);
    /// The face is always the second pose's.
    static Pose Between(const Pose& from, Pose to, float share);

    QVector3D hips;
    std::vector<QQuaternion> turns;  ///< Of each joint, from its parent.
    int face = 0;
};

/// Where a camera stands and looks at one moment.
struct CameraShot {
    static CameraShot Of(const Clip& clip, float seconds);
    static CameraShot Between(const CameraShot& from, const CameraShot& to, float share);

    QVector3D eye{0, 1.25f, 6};
    QVector3D target{0, 0.76f, 0};
    float fieldOfView = 30;  ///< Vertical, in degrees.
};

}  // namespace engine
