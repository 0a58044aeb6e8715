/*
 * Passes a tap on in a fixed order: the shared event, the button's own change, then its handlers.
 */
#include "engine/widgets/Button.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) emit interactableChanged();
}

void Button::Clicked() {
    if (!_interactable) return;
    if (!_silent) OnAnyTapped();
    Tapped();
    PointerArea::Clicked();
}

}  // namespace engine
