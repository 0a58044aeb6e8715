#pragma once

// Kept for a scene to place, as a map camera's listener; no scene of the game places one yet.

#include "building/input/InputListener.h"
#include "engine/core/Event.h"

namespace building {

/// Raises the one-finger gestures again as events of its own, for a map camera.
class InputMapListener : public InputListener {
    Q_OBJECT
    QML_ELEMENT

public:
    engine::Event<QPointF> OnPointerClickEvent;
    engine::Event<QPointF> OnPointerDownEvent;
    engine::Event<> OnPointerUpEvent;

    void onPress(QPointF position) override { OnPointerClickEvent(position); }
    void onPressing(QPointF position) override { OnPointerDownEvent(position); }
    void onRelease() override { OnPointerUpEvent(); }
};

}  // namespace building
