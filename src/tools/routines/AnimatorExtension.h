#pragma once

#include <functional>
#include <string_view>

#include "engine/animator/Animator.h"

namespace tools {

/// A state of an animator, by name or by hash. Hash 0 stands for whichever state is current.
struct AnimationState {
    AnimationState(int stateHash) : hash(stateHash) {}
    template <std::convertible_to<std::string_view> Name>
    AnimationState(const Name& name) : hash(engine::Animator::StringToHash(name)) {}

    int hash;
};

/// Waits for a state to become current and then for the current state to pass a point. They end at once, and still
/// call back, when the animator is absent or destroyed; they never end for a state that never comes.
struct AnimatorExtension {
    static engine::Routine WaitForAnimationNormalizedTime(QPointer<engine::Animator> animator, AnimationState state,
                                                          std::function<void()> callback, float targetTime);
    static engine::Routine WaitForAnimationEnd(engine::Animator* animator, AnimationState state,
                                               std::function<void()> callback = {});
    /// A frozen animator never passes the start.
    static engine::Routine WaitForAnimationStart(engine::Animator* animator, AnimationState state,
                                                 std::function<void()> callback = {});
};

}  // namespace tools
