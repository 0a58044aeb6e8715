#pragma once

#include <QVector3D>

#include "engine/core/Component.h"

namespace building {

/// Something that stands in the building's world. Its items lie on the facade's canvas, which follows the camera, and
/// its models are placed by a `WorldNode`. The origin is the middle of the facade at ground level, with y up.
class WorldObject : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVector3D worldPosition MEMBER _worldPosition NOTIFY worldPositionChanged)
    /// The building scene.
    Q_PROPERTY(QObject* world READ World CONSTANT)

public:
    QVector3D WorldPosition() const { return _worldPosition; }
    void SetWorldPosition(QVector3D position) { setProperty("worldPosition", position); }

signals:
    void worldPositionChanged();

private:
    static QObject* World();

    QVector3D _worldPosition;
};

}  // namespace building
