#pragma once

#include "engine/widgets/Button.h"

namespace progression {

/// A button that tells a tap from a long press. A press that is too long for the one and too short for the other
/// does nothing.
class HoldableButton : public engine::Button {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HoldableButton(QQuickItem* parent = nullptr);

protected:
    /// Seconds after which a press is no tap any more, and after which it is a hold.
    void SetPressTimes(double tapLimit, double holdDelay);
    virtual void Hold() {}
    /// The finger of a hold has been lifted, or has begun to scroll.
    virtual void EndHold() {}

    void Clicked() override;

private:
    engine::Routine WaitForHold();

    double _tapLimit = 0.5;
    double _holdDelay = 0.5;
    double _pressedAt = 0;
    bool _held = false;
    /// The frame in which a press too long for a tap ended.
    std::int64_t _longPressEnd = -1;
    engine::RoutineHandle _onPointerStay;
};

}  // namespace progression
