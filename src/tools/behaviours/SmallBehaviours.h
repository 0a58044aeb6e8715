#pragma once

#include <QVector3D>

#include "engine/core/Component.h"

// One-job components for assembling screens. Each acts on the item that it is put in.

namespace tools {

/// Destroys its parent some seconds after it is enabled.
class DestroyAfterTime : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float time MEMBER _time REQUIRED)

protected:
    void OnEnable() override { engine::Destroy(parentItem(), _time); }

private:
    float _time = 0;
};

/// Inside a button: a tap hides the button.
class DeactivateOnClick : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

class OnStart : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

signals:
    void started();

protected:
    void Start() override { emit started(); }
};

/// Lets a clip's cue raise one of several numbered events.
class AnimationEvent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void EventTrigger(int index) { emit triggered(index); }

signals:
    void triggered(int index);
};

/// Calls an invokable method by name on whatever has it.
class MessageForwarder : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// On the parent and its children.
    Q_INVOKABLE void ForwardMessage(const QString& method);
    /// On the parent and its ancestors.
    Q_INVOKABLE void ForwardMessageUpwards(const QString& method);
};

/// Sets a flag of the first animator below its parent.
class UIEventsAnimationsTrigger : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString boolName MEMBER _boolName REQUIRED)
    Q_PROPERTY(bool initialBoolState MEMBER _initialBoolState)

public:
    Q_INVOKABLE void SetAnimatorBool(bool value);

protected:
    void Awake() override { SetAnimatorBool(_initialBoolState); }

private:
    QString _boolName;
    bool _initialBoolState = false;
};

/// Places its parent by one vector: x and y for a position, z for a rotation, x for the scale.
class ForceTransform : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D vector3 MEMBER _vector3)

public:
    // Against the stage.
    Q_INVOKABLE void ForcePosition();
    Q_INVOKABLE void ForceRotation();

    Q_INVOKABLE void ForceLocalPosition() { parentItem()->setPosition(_vector3.toPointF()); }
    Q_INVOKABLE void ForceLocalRotation() { parentItem()->setRotation(_vector3.z()); }
    Q_INVOKABLE void ForceLocalScale() { parentItem()->setScale(_vector3.x()); }

private:
    QVector3D _vector3;
};

class GameObjectInspectorExtension : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SetInactive(bool value) { parentItem()->setVisible(!value); }
};

/// Replaces everything with a demonstration's menu, outside the scene stack.
class SampleControlButton : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString menuScene MEMBER _menuScene)

public:
    Q_INVOKABLE void OpenMenu();

private:
    QString _menuScene = "Menu 3D";
};

class StaticMethods : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE static void QuitApp();
};

}  // namespace tools
