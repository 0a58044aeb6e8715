#pragma once

#include "engine/core/Component.h"
#include "engine/tweens/Tween.h"

namespace tools {

/// A tween in real time that starts over each time it is enabled, and stops where it is when disabled.
class Tweenable : public engine::Component {
    Q_OBJECT
    /// The parent unless set.
    Q_PROPERTY(QObject* target MEMBER _target)
    Q_PROPERTY(float startingValue MEMBER _startingValue)
    Q_PROPERTY(float endValue MEMBER _endValue)
    Q_PROPERTY(float duration MEMBER _duration)
    Q_PROPERTY(float delay MEMBER _delay)
    /// The number of plays; -1 for ever.
    Q_PROPERTY(int loops MEMBER _loops)

protected:
    virtual engine::Tween PlayTween() = 0;
    engine::Tween TweenOf(const char* property, engine::LoopType loopType);

    void OnEnable() override { _tween = PlayTween(); }
    void OnDisable() override { _tween.Kill(); }

private:
    QObject* _target = nullptr;
    float _startingValue = 1;
    float _endValue = 0;
    float _duration = 1;
    float _delay = 0;
    int _loops = 0;
    engine::Tween _tween;
};

class DoFade : public Tweenable {
    Q_OBJECT
    QML_ELEMENT

protected:
    engine::Tween PlayTween() override { return TweenOf("opacity", engine::LoopType::Yoyo); }
};

class DoScale : public Tweenable {
    Q_OBJECT
    QML_ELEMENT

protected:
    engine::Tween PlayTween() override { return TweenOf("scale", engine::LoopType::Yoyo); }
};

/// Scrolls a 3D texture, its target, on and on.
class DoTextureOffset : public Tweenable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHorizontal MEMBER _isHorizontal)

protected:
    engine::Tween PlayTween() override {
        return TweenOf(_isHorizontal ? "positionU" : "positionV", engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
    }

private:
    bool _isHorizontal = true;
};

}  // namespace tools
