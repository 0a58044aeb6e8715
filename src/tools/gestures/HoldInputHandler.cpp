/*
 * A press starts a coroutine that waits out the holding time and then emits held; the end of the
 * press stops it, so a shorter press stays silent. The card variant measures the same press
 * against the same time to emit clicked, and while interactable emits letGo at its end.
 */
#include "tools/gestures/HoldInputHandler.h"

#include "engine/core/Time.h"

namespace tools {

void HoldInputHandler::Awake() {
    onPointerDown.Subscribe(this, [this](QPointF) {
        if (_interactable) {
            _onPointerStay = StartCoroutine(WaitForHold());
        }
    });
    onPointerUp.Subscribe(this, [this](QPointF) { EndPress(); });
    onPointerExit.Subscribe(this, [this] {
        if (IsPressed()) {
            EndPress();
        }
    });
}

engine::Routine HoldInputHandler::WaitForHold() {
    co_await engine::RealSeconds(_holdingTime);
    emit held();
}

void CardHoldInputHandler::Awake() {
    HoldInputHandler::Awake();
    connect(this, &HoldInputHandler::held, this, [this] { _holding = true; });
    onPointerDown.Subscribe(this, [this](QPointF) { _lastClickTime = engine::Time::RealTime(); });
    onClick.Subscribe(this, [this] {
        if (_interactable && engine::Time::RealTime() - _lastClickTime < _holdingTime) {
            emit clicked();
        }
    });
}

void CardHoldInputHandler::OnDisable() {
    // Disabling emits letGo only after held has been emitted; otherwise the base version just
    // stops the wait, without a signal.
    _holding ? EndPress() : HoldInputHandler::EndPress();
}

void CardHoldInputHandler::EndPress() {
    HoldInputHandler::EndPress();
    _holding = false;
    if (_interactable) {
        emit letGo();
    }
}

}  // namespace tools
