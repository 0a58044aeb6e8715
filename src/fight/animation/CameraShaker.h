#pragma once

#include <QVector3D>
#include <vector>

namespace fight {

struct CamShake;

/// Swings the camera about its place. A new shake ends the one before.
class CameraShaker {
public:
    void Shake(const CamShake& shake, float animSpeed);
    void Advance(float seconds) { _elapsed += seconds; }
    QVector3D Offset() const;

private:
    std::vector<QVector3D> _waypoints;
    float _duration = 0;
    float _elapsed = 0;
    bool _snapping = false;
};

}  // namespace fight
