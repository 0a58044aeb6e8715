/*
 * Times each press in real time and sorts it into a tap, a hold or neither. Pressing starts a
 * routine that calls Hold after the delay; lifting stops it, and a press too long for a tap blocks
 * the click of the same frame. With limits of 0.2 and 0.6 seconds, 0.1 is a click, 0.4 does
 * nothing and 0.7 is a hold without a click.
 */
#include "progression/collection/HoldableButton.h"

#include "engine/core/Time.h"

namespace progression {

HoldableButton::HoldableButton(QQuickItem* parent) : Button(parent) {
    onPointerDown.Subscribe(this, [this](QPointF) {
        _pressedAt = engine::Time::RealTime();
        _longPressEnd = -1;
        _onPointerStay = StartCoroutine(WaitForHold());
    });
    onPointerUp.Subscribe(this, [this](QPointF) {
        _onPointerStay.Stop();
        // Clicked compares against this frame, so the release must be handled before its click.
        if (engine::Time::RealTime() - _pressedAt >= _tapLimit) _longPressEnd = engine::Time::FrameCount();
        // Clears the flag while reading it, so EndHold runs once for each hold.
        if (std::exchange(_held, false)) EndHold();
    });
}

void HoldableButton::SetPressTimes(double tapLimit, double holdDelay) {
    _tapLimit = tapLimit;
    _holdDelay = holdDelay;
}

engine::Routine HoldableButton::WaitForHold() {
    co_await engine::RealSeconds(_holdDelay);
    _held = true;
    Hold();
}

void HoldableButton::Clicked() {
    if (_longPressEnd != engine::Time::FrameCount()) Button::Clicked();
}

}  // namespace progression
