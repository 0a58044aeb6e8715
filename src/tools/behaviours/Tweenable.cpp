/*
 * Puts the property at its starting value at once, even when a delay follows, and turns a loop
 * count of 0 into one play.
 */
#include "tools/behaviours/Tweenable.h"

namespace tools {

engine::Tween Tweenable::TweenOf(const char* property, engine::LoopType loopType) {
    QObject* target = _target ? _target : parentItem();
    target->setProperty(property, _startingValue);
    return engine::TweenProperty(target, property, _endValue, _duration)
        .SetDelay(_delay)
        .SetLoops(_loops == 0 ? 1 : _loops, loopType)
        .SetRealTime();
}

}  // namespace tools
