/*
 * Polls an animator once a frame until a state is current and its normalized time has passed a
 * target, then calls back. The end and start waits are the same routine with targets 1 and 0.
 */
#include "tools/routines/AnimatorExtension.h"

namespace tools {

engine::Routine AnimatorExtension::WaitForAnimationNormalizedTime(QPointer<engine::Animator> animator,
                                                                  AnimationState state, std::function<void()> callback,
                                                                  float targetTime) {
    // The animator is tested again after every wait, since it may be destroyed in between.
    while (animator && state.hash != 0 && animator->StateHash() != state.hash) {
        co_await engine::NextFrame();
    }
    // The state is no longer compared here, so after a change of state the new one's time counts.
    // The comparison is strict: a time of exactly 1 still waits when the target is 1.
    while (animator && animator->NormalizedTime() <= targetTime) {
        co_await engine::NextFrame();
    }
    if (callback) {
        callback();
    }
}

engine::Routine AnimatorExtension::WaitForAnimationEnd(engine::Animator* animator, AnimationState state,
                                                       std::function<void()> callback) {
    return WaitForAnimationNormalizedTime(animator, state, std::move(callback), 1);
}

engine::Routine AnimatorExtension::WaitForAnimationStart(engine::Animator* animator, AnimationState state,
                                                         std::function<void()> callback) {
    return WaitForAnimationNormalizedTime(animator, state, std::move(callback), 0);
}

}  // namespace tools
