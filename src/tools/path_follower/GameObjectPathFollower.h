#pragma once

#include <QQmlComponent>

#include "engine/core/Component.h"

namespace tools {

/// Flies a copy of an object from one `PathPoint` or item to another, and destroys it there.
class GameObjectPathFollower : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* object MEMBER _object REQUIRED)
    Q_PROPERTY(QQuickItem* origin MEMBER _origin)
    Q_PROPERTY(QQuickItem* target MEMBER _target)
    Q_PROPERTY(float duration MEMBER _duration)

public:
    /// A negative duration stands for the component's own.
    Q_INVOKABLE void FromOriginToTarget(QQuickItem* origin, QQuickItem* target, float duration = -1);
    Q_INVOKABLE void FromOrigin(QQuickItem* origin, float duration = -1) {
        FromOriginToTarget(origin, _target, duration);
    }
    Q_INVOKABLE void ToTarget(QQuickItem* target, float duration = -1) {
        FromOriginToTarget(_origin, target, duration);
    }

private:
    QQmlComponent* _object = nullptr;
    QQuickItem* _origin = nullptr;
    QQuickItem* _target = nullptr;
    float _duration = 1;
};

}  // namespace tools
