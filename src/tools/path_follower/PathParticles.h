#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace tools {

struct ParticleLook {
    QString key = "Fx.Spark";
    QColor tint = Qt::white;
    float particleSize = 64;
    float rate = 50;        ///< Particles a second.
    float lifetime = 0.6f;  ///< Seconds.
    float speed = 900;      ///< How fast each scatters before the target draws it in.
};

/// Describes the particles that `ParticlesPathFollower` plays copies of. It shows nothing itself.
class PathParticles : public QQuickItem, public ParticleLook {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(float particleSize MEMBER particleSize)
    Q_PROPERTY(float rate MEMBER rate)
    Q_PROPERTY(float lifetime MEMBER lifetime)
    Q_PROPERTY(float speed MEMBER speed)
};

}  // namespace tools
