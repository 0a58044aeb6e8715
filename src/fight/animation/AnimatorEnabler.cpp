/*
 * Switches the animator off along with its component, or sets a trigger on it and then draws and
 * announces a new random offset.
 */
#include "fight/animation/AnimatorEnabler.h"

#include "engine/core/Random.h"

namespace fight {

void AnimatorEnabler::DisableAnimation() {
    _animator->SetActive(false);
    SetActive(false);
}

void AnimatorEnabler::Fire(std::string_view trigger) {
    _animator->SetTrigger(trigger);
    DrawOffset();
}

void AnimatorEnabler::DrawOffset() {
    _randomOffset = engine::Random::Value();
    emit randomOffsetChanged();
}

}  // namespace fight
