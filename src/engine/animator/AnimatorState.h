#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlProperty>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace engine {

/// Key frames for one property: `Track { target: panel; property: "opacity"; keys: [0, 0,  0.3, 1] }`.
class Track : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER _target REQUIRED)
    Q_PROPERTY(QString property MEMBER _property REQUIRED)
    /// Seconds and value, in turn. Numbers, points, 3D vectors and colours blend; other values step.
    Q_PROPERTY(QVariantList keys MEMBER _keys REQUIRED)
    /// An `Easing` type, for each stretch between two keys.
    Q_PROPERTY(int easing MEMBER _easing)

public:
    void Apply(float seconds);

private:
    QVariant Key(qsizetype index) const;

    QObject* _target = nullptr;
    QString _property;
    QVariantList _keys;
    int _easing = QEasingCurve::OutQuad;
    QQmlProperty _resolved;
};

/// A moment of a clip that calls code: `Cue { time: 0.4; onReached: screen.OpenTally() }`.
class Cue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float time MEMBER time REQUIRED)

public:
    float time = 0;

signals:
    void reached();
};

/// One state of an Animator, and the clip of Tracks and Cues that it plays.
class AnimatorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name REQUIRED)
    /// In seconds, above 0.
    Q_PROPERTY(float length MEMBER length)
    Q_PROPERTY(bool loop MEMBER loop)
    /// The state that follows this one's end.
    Q_PROPERTY(QString next MEMBER next)
    /// The trigger that enters this state.
    Q_PROPERTY(QString trigger MEMBER trigger)
    /// The flags that enter this state, all of which must hold: "Open", "!Open", "Current !Locked". When a flag
    /// changes, the first state whose flags hold is entered.
    Q_PROPERTY(QString when MEMBER when)
    /// When not empty, the only states from which `trigger` and `when` lead here.
    Q_PROPERTY(QStringList from MEMBER from)
    Q_PROPERTY(QQmlListProperty<QObject> clip READ Clip)
    Q_CLASSINFO("DefaultProperty", "clip")

public:
    /// Sets every track to its value `seconds` after the state's start.
    void Apply(float seconds) const;
    /// The cues from `start` up to but not including `end`, in order.
    std::vector<QPointer<Cue>> CuesBetween(float start, float end) const;

    QString name;
    float length = 0.01f;
    bool loop = false;
    QString next;
    QString trigger;
    QString when;
    QStringList from;

signals:
    void entered();

private:
    QQmlListProperty<QObject> Clip() { return {this, &_clip}; }

    QList<QObject*> _clip;
};

}  // namespace engine
