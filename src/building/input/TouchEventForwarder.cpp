/*
 * Reports a press and a completed tap alike, so the plain callback and the signal run for both,
 * while the callback with a position runs on the tap alone, using the remembered lift point.
 */
#include "building/input/TouchEventForwarder.h"

namespace building {

void TouchEventForwarder::Awake() {
    onPointerUp.Subscribe(this, [this](QPointF position) { _lifted = position; });
    onPointerDown.Subscribe(this, [this](QPointF) {
        if (_onPressEvent) _onPressEvent();
        emit pressEvent();
    });
}

void TouchEventForwarder::Clicked() {
    if (_onPressEvent) _onPressEvent();
    if (_onPressEventWithParameter) _onPressEventWithParameter(_lifted);
    emit pressEvent();
}

}  // namespace building
