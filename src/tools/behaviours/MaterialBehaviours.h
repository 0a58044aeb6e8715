#pragma once

#include <QColor>
#include <QVariantMap>

#include "engine/core/Component.h"

// Components that drive a material: any object whose properties say how something is drawn.

namespace tools {

/// Writes its two values, which clips drive, to the material's "_InitialColor" and "_Transition" every frame.
class ColorTransitionAnimator : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* material MEMBER _material REQUIRED)
    Q_PROPERTY(QColor initialColor MEMBER _initialColor)
    Q_PROPERTY(float transitionValue MEMBER _transitionValue)

protected:
    void Update() override;

private:
    QObject* _material = nullptr;
    QColor _initialColor = Qt::white;
    float _transitionValue = 0;
};

/// One number of a material, for a clip to drive.
class MaterialAnimationData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString materialProperty MEMBER materialProperty REQUIRED)
    Q_PROPERTY(float value MEMBER value)

public:
    /// Leaves an equal value untouched.
    void ApplyValue(QObject* material) const;

    QString materialProperty;
    float value = 0;
};

/// Applies its `MaterialAnimationData` children every frame, and puts the material back when it is destroyed.
class MaterialAnimationProperty : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* material MEMBER _material REQUIRED)

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    QObject* _material = nullptr;
    QList<MaterialAnimationData*> _materialProperties;
    QVariantMap _initialValues;
};

/// One number of a material that is tweened from wherever it stands at `startingTime`.
class MaterialTweenData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* material MEMBER _material REQUIRED)
    Q_PROPERTY(QString materialProperty MEMBER _materialProperty REQUIRED)
    Q_PROPERTY(float endingValue MEMBER _endingValue)
    Q_PROPERTY(float duration MEMBER _duration)
    Q_PROPERTY(float startingTime MEMBER _startingTime)

public:
    void ApplyTween() const;

private:
    QObject* _material = nullptr;
    QString _materialProperty;
    float _endingValue = 0;
    float _duration = 0;
    float _startingTime = 0;
};

/// Plays its `MaterialTweenData` children side by side.
class MaterialTween : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ApplyTweens();
};

}  // namespace tools
