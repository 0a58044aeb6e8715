/*
 * Ties a component's gesture callbacks to the input manager's events. The zoom variant adds the
 * pinch events on top of the base subscriptions, and both remove by subscriber what they added.
 */
#include "building/input/InputListener.h"

#include "building/input/InputManager.h"

namespace building {

void InputListener::enableInput() {
    // A virtual call: for a ZoomInputListener it drops the pinch subscriptions too, so the
    // override can add them again after the base call without doubling them.
    disableInput();
    if (auto* input = InputManager::Instance()) {
        input->onPressEvent.Subscribe(this, &InputListener::onPress);
        input->onPressingEvent.Subscribe(this, &InputListener::onPressing);
        input->onReleaseEvent.Subscribe(this, &InputListener::onRelease);
    }
}

void InputListener::disableInput() {
    if (auto* input = InputManager::Existing()) {
        input->onPressEvent.Unsubscribe(this);
        input->onPressingEvent.Unsubscribe(this);
        input->onReleaseEvent.Unsubscribe(this);
    }
}

void ZoomInputListener::enableInput() {
    InputListener::enableInput();
    if (auto* input = InputManager::Instance()) {
        input->onZoom.Subscribe(this, &ZoomInputListener::onZoom);
        input->onZoomRelease.Subscribe(this, &ZoomInputListener::onZoomRelease);
    }
}

void ZoomInputListener::disableInput() {
    InputListener::disableInput();
    if (auto* input = InputManager::Existing()) {
        input->onZoom.Unsubscribe(this);
        input->onZoomRelease.Unsubscribe(this);
    }
}

}  // namespace building
