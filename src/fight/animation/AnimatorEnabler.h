#pragma once

// Kept for a scene to place; no scene of the game places one yet.

#include "engine/animator/Animator.h"

namespace fight {

/// Switches one animator between its resting and its selection state, for wiring in a scene.
class AnimatorEnabler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)
    /// From 0 to 1 and new with each state, for bindings that keep several animated things out of step.
    Q_PROPERTY(float randomOffset MEMBER _randomOffset NOTIFY randomOffsetChanged)

public:
    Q_INVOKABLE void SetOnInitialState() { Fire("onInitState"); }
    Q_INVOKABLE void SetOnSelectionState() { Fire("onSelection"); }
    /// Showing this component again restarts the animator.
    Q_INVOKABLE void DisableAnimation();

signals:
    void randomOffsetChanged();

protected:
    void Awake() override { DrawOffset(); }
    void OnEnable() override { _animator->SetActive(true); }

private:
    void Fire(std::string_view trigger);
    void DrawOffset();

    engine::Animator* _animator = nullptr;
    float _randomOffset = 0;
};

}  // namespace fight
