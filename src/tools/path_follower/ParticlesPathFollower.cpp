/*
 * Plays bursts of pictures that scatter from one point and are drawn into another. The static
 * calls resolve both ends to stage points once, so later movement of the items is not followed,
 * and start Pour on the shared instance. Each Pour owns a container item and the list of its live
 * particles, and emits, moves and removes them once a frame.
 */
#include "tools/path_follower/ParticlesPathFollower.h"

#include <QLineF>

#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/widgets/Picture.h"

namespace tools {
namespace {

constexpr size_t c_maxParticles = 1000;

struct Particle {
    // Pour sets this to null when it deletes the picture, which marks the entry for removal.
    engine::Picture* picture;
    QPointF velocity;
    float age = 0;
};

Particle Emit(QQuickItem* parent, const ParticleLook& look) {
    auto* picture = new engine::Picture(parent);
    const float size = look.particleSize * engine::Random::Range(0.6f, 1.2f);
    picture->SetKey(look.key.toStdString());
    picture->SetColor(look.tint);
    picture->setSize({size, size});
    const float speed = look.speed * engine::Random::Range(0.3f, 1.0f);
    // The polar line starts at (0, 0), so its end point is the velocity vector. With a look speed
    // of 900 its length lies between 270 and 900.
    return {picture, QLineF::fromPolar(speed, engine::Random::Range(0.0f, 360.0f)).p2()};
}

}  // namespace

void ParticlesPathFollower::Awake() {
    engine::Scenes::KeepAcrossLoads(this);
    setZ(engine::Depth::Effects);
}

engine::RoutineHandle ParticlesPathFollower::ParticlesToTarget(const QQuickItem* origin, const QQuickItem* target,
                                                               const ParticleLook* particles, float duration) {
    return ParticlesToTarget(PathPoint::Of(origin), PathPoint::Of(target), particles, duration);
}

engine::RoutineHandle ParticlesPathFollower::ParticlesToTarget(QPointF origin, QPointF target,
                                                               const ParticleLook* particles, float duration) {
    // The look is copied into the routine, so the caller's object may go while the effect plays.
    // It must not be null here.
    return Instance()->StartCoroutine(Instance()->Pour(origin, target, *particles, duration));
}

engine::Routine ParticlesPathFollower::Pour(QPointF origin, QPointF target, ParticleLook look, float duration) {
    const QPointer<QQuickItem> copy = new QQuickItem(this);
    // Runs however the routine finishes, also when its frame is destroyed at a wait. If the
    // container has already gone, the pointer is null and the delete does nothing.
    const auto cleanUp = qScopeGuard([copy] { delete copy.data(); });
    std::vector<Particle> live;
    float passed = 0;
    int emitted = 0;
    // The container is tested first after each wait, before the pictures under it are touched.
    while (copy && (passed < duration || !live.empty())) {
        // Emission follows elapsed time, not frames: at a rate of 50, 0.1 seconds allow numbers 0
        // to 5, so six in all. Numbers passed over at the limit still count, so they are not made
        // up for later.
        for (; static_cast<float>(emitted) <= std::min(passed, duration) * look.rate; ++emitted) {
            if (live.size() < c_maxParticles) {
                live.push_back(Emit(copy, look));
            }
        }
        for (Particle& particle : live) {
            // Drawn from where it would be on its own to the target, as its life runs out.
            const qreal remaining = std::max(1 - particle.age / look.lifetime, 0.0f);
            // At age 0 this is the origin, at the end of life the target. Halfway through, it is
            // midway between the particle's free flight and the target.
            const QPointF place = target - (target - (origin + particle.velocity * particle.age)) * remaining;
            particle.picture->setPosition(place - particle.picture->boundingRect().center());
            particle.picture->setScale(0.5 + 0.5 * remaining);
            particle.age += engine::Time::DeltaTime();
            if (remaining == 0) {
                delete std::exchange(particle.picture, nullptr);
            }
        }
        std::erase_if(live, [](const Particle& particle) { return !particle.picture; });
        passed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
}

}  // namespace tools
