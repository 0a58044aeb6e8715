#pragma once

#include "building/input/GestureRecognizer.h"
#include "tools/services/Singleton.h"

namespace building {

/// Raises the gestures of every frame, and is the one switch that silences the player's input.
/// Blocking has no counter: one activation undoes any number of deactivations.
class InputManager : public engine::Component, public tools::Singleton<InputManager>, public GestureRecognizer {
    Q_OBJECT
    QML_ELEMENT

public:
    void ActivateInput();
    /// Stops the gestures and, unless `justGestures`, every button and list too.
    void DeactivateInput(bool justGestures = false);
    void DeactivateInputJustGestures() { DeactivateInput(true); }
    bool IsInputActive() const;
    bool IsPointerOverUIObject() const;

    /// The swipe distances stay those of start-up.
    void SetSensibilityConfig(const SensibilityConfig& config);
    void SetDefaultSensibilityConfig() { SetSensibilityConfig(_defaultConfig); }

protected:
    void Awake() override;
    void Update() override;

private:
    void PinchByWheel();

    SensibilityConfig _defaultConfig;
    bool _isBlocked = false;
    float _wheelToSpend = 0;
};

}  // namespace building
