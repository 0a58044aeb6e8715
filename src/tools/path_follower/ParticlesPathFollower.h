#pragma once

#include "engine/core/Component.h"
#include "tools/path_follower/PathParticles.h"
#include "tools/path_follower/PathPoint.h"
#include "tools/services/Singleton.h"

namespace tools {

/// Pours particles from one place on screen into another. An effect goes on when its screen closes.
class ParticlesPathFollower : public engine::Component, public Singleton<ParticlesPathFollower> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Emits for `duration` seconds; the routine ends with the last particle. The ends are `PathPoint`s or any items.
    static engine::RoutineHandle ParticlesToTarget(const QQuickItem* origin, const QQuickItem* target,
                                                   const ParticleLook* particles, float duration);
    /// The same between two points of the stage.
    static engine::RoutineHandle ParticlesToTarget(QPointF origin, QPointF target, const ParticleLook* particles,
                                                   float duration);

protected:
    void Awake() override;

private:
    engine::Routine Pour(QPointF origin, QPointF target, ParticleLook look, float duration);
};

}  // namespace tools
