#pragma once

// Kept for a scene to place on a part of the world; no scene of the game places one yet.

#include "engine/widgets/PointerArea.h"

namespace building {

/// Passes on the presses and taps on a part of the world, to its callbacks and then to `pressEvent`.
class TouchEventForwarder : public engine::PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(std::function<void()> callback) { _onPressEvent = std::move(callback); }
    /// This one hears taps only, with the place where the finger lifted.
    void Initialize(std::function<void(QPointF)> callback) { _onPressEventWithParameter = std::move(callback); }
    /// An inactive forwarder stays in sight and lets touches through.
    void SetActive(bool active) { setEnabled(active); }

signals:
    void pressEvent();

protected:
    void Awake() override;
    void Clicked() override;

private:
    std::function<void()> _onPressEvent;
    std::function<void(QPointF)> _onPressEventWithParameter;
    QPointF _lifted;
};

}  // namespace building
