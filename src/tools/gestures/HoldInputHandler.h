#pragma once

#include "engine/widgets/PointerArea.h"

namespace tools {

/// Reports a press that is held for a time.
class HoldInputHandler : public engine::PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable MEMBER _interactable)
    /// Real seconds.
    Q_PROPERTY(float holdingTime MEMBER _holdingTime REQUIRED)

signals:
    void held();

protected:
    void Awake() override;
    void OnDisable() override { EndPress(); }
    /// The finger has been lifted or has left the area.
    virtual void EndPress() { _onPointerStay.Stop(); }

    bool _interactable = true;
    float _holdingTime = 0;

private:
    engine::Routine WaitForHold();

    engine::RoutineHandle _onPointerStay;
};

/// Tells a hold from a tap, and reports the end of either.
class CardHoldInputHandler : public HoldInputHandler {
    Q_OBJECT
    QML_ELEMENT

signals:
    /// On leaving the area and on lifting the finger, so twice for a finger that slides off.
    void letGo();
    /// A tap shorter than the holding time.
    void clicked();

protected:
    void Awake() override;
    void OnDisable() override;
    void EndPress() override;

private:
    double _lastClickTime = 0;
    bool _holding = false;
};

}  // namespace tools
