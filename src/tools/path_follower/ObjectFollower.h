#pragma once

#include <QtQuick3D/QQuick3DObject>

#include "engine/core/Component.h"

namespace tools {

/// Keeps a 3D node on chosen axes of another, found by name below the node's parent.
class ObjectFollower : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuick3DObject* node MEMBER _node REQUIRED)
    Q_PROPERTY(QString targetPath MEMBER _targetPath REQUIRED)
    Q_PROPERTY(bool followX MEMBER _followX)
    Q_PROPERTY(bool followY MEMBER _followY)
    Q_PROPERTY(bool followZ MEMBER _followZ)
    /// Yaw is the angle about x here, pitch about y and roll about z.
    Q_PROPERTY(bool followYaw MEMBER _followYaw)
    Q_PROPERTY(bool followPitch MEMBER _followPitch)
    Q_PROPERTY(bool followRoll MEMBER _followRoll)

protected:
    void Start() override;
    void Update() override;

private:
    QQuick3DObject* _node = nullptr;
    QString _targetPath;
    bool _followX = false;
    bool _followY = false;
    bool _followZ = false;
    bool _followYaw = false;
    bool _followPitch = false;
    bool _followRoll = false;
    QPointer<QObject> _target;
};

}  // namespace tools
