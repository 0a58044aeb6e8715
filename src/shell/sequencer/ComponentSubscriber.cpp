/*
 * Swaps in the override clip before subscribing, so no sequence can find the animator without it.
 */
#include "shell/sequencer/ComponentSubscriber.h"

#include "shell/sequencer/EventSequencer.h"

namespace shell {

void ComponentSubscriber::Awake() {
    if (_overrideClip) {
        Animator->OverrideClip(AnimatorStateName, _overrideClip);
    }
    EventSequencer::Instance()->Subscribe(this);
}

}  // namespace shell
