/*
 * Turns Qt mouse events into pointer events in stage coordinates. A press sets the pressed, down
 * and hovered states, and both a lift and a lost grab end it through Release. Hover is also polled
 * in Update, so it follows an area that moves under a still finger.
 */
#include "engine/widgets/PointerArea.h"

#include "engine/core/Stage.h"
#include "engine/input/HitTest.h"
#include "engine/input/Touches.h"

namespace engine {

PointerArea::PointerArea(QQuickItem* parent) : Component(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerArea::Update() {
    if (!onPointerEnter.HasListeners() && !onPointerExit.HasListeners()) return;
    const auto finger = _pressed ? _position : Touches::Pointer();
    SetHovered(finger && Touches::InterfaceEnabled() && ItemTakingTouch(*finger) == this);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    _position = Stage::Root()->mapFromScene(event->scenePosition());
    _pressed = true;
    SetDown(true);
    SetHovered(true);
    onPointerDown(_position);
    emit pressed();
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    if (!_pressed) return;
    _position = Stage::Root()->mapFromScene(event->scenePosition());
    SetDown(contains(event->position()));
    onDrag(_position);
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    _position = Stage::Root()->mapFromScene(event->scenePosition());
    // Worked out before Release, which clears _pressed.
    const bool clicked = _pressed && contains(event->position()) && Touches::InterfaceEnabled();
    // The handlers that Release and Clicked run may delete this area, so the pointer is tested
    // before each later use of it.
    const QPointer alive(this);
    Release();
    if (alive && clicked) Clicked();
    if (alive) SetHovered(false);
}

void PointerArea::mouseUngrabEvent() {
    Release();
}

void PointerArea::Clicked() {
    const QPointer alive(this);
    emit tapped();
    if (alive) onClick();
}

void PointerArea::Release() {
    // Only the first call after a press reports, so a lift followed by a lost grab gives one
    // onPointerUp.
    if (!std::exchange(_pressed, false)) return;
    SetDown(false);
    emit released();
    onPointerUp(_position);
}

void PointerArea::SetDown(bool down) {
    if (std::exchange(_down, down) != down) emit downChanged();
}

void PointerArea::SetHovered(bool hovered) {
    if (std::exchange(_hovered, hovered) != hovered) hovered ? onPointerEnter() : onPointerExit();
}

}  // namespace engine
