/*
 * Feeds the frame's touches to the recognizer, turns the mouse wheel into pinch events and lets
 * other code block both. Connection loss blocks the gestures through the same switch, and its
 * closing lifts the block. While blocked, the recognizer sees no touches at all, so leftover
 * gesture state has to be reset by hand.
 */
#include "building/input/InputManager.h"

#include "engine/core/Time.h"
#include "tools/connection/DisconnectionHandler.h"

namespace building {
namespace {

// A notch of the wheel is a pinch of this many pixels held for a second, spent over a few frames.
constexpr float kPinchPerNotch = 2;
constexpr float kWheelSharePerSecond = 16;
constexpr float kWheelAtRest = 0.02F;

}  // namespace

void InputManager::Awake() {
    SetDefaultSensibilityConfig();
    // Multiplies the distances of the current configuration, so that has to be set first.
    SetScreenDensity(engine::Touches::Density());
    tools::DisconnectionHandler::OnDisconnectDisplay.Subscribe(this, &InputManager::DeactivateInputJustGestures);
    tools::DisconnectionHandler::OnDisconnectClose.Subscribe(this, &InputManager::ActivateInput);
}

void InputManager::Update() {
    if (_isBlocked) return;
    Process(engine::Touches::All(), engine::Time::DeltaTime(), engine::Time::RealTime());
    PinchByWheel();
}

void InputManager::PinchByWheel() {
    const float deltaTime = engine::Time::DeltaTime();
    _wheelToSpend += engine::Touches::WheelDelta();
    // Skipping a frame without game time also keeps the division below from dividing by zero.
    if (std::abs(_wheelToSpend) < kWheelAtRest || deltaTime <= 0) return;
    // At 0.02 seconds a frame spends 32% of what is left; from 1/16 second on it spends
    // everything.
    const float notches = _wheelToSpend * std::min(1.0F, kWheelSharePerSecond * deltaTime);
    _wheelToSpend -= notches;
    onZoom(-notches * kPinchPerNotch / deltaTime, {}, {});
    onZoomRelease({}, {});
}

void InputManager::ActivateInput() {
    // A block can cut off a drag before its lift, which would otherwise leave this false.
    _nativeInputIsActive = true;
    _isBlocked = false;
    engine::Touches::SetInterfaceEnabled(true);
}

void InputManager::DeactivateInput(bool justGestures) {
    _isBlocked = true;
    _zooming = false;
    _wheelToSpend = 0;
    if (!justGestures) engine::Touches::SetInterfaceEnabled(false);
}

bool InputManager::IsInputActive() const {
    return !_isBlocked && engine::Touches::InterfaceEnabled();
}

bool InputManager::IsPointerOverUIObject() const {
    const auto pointer = engine::Touches::Pointer();
    return pointer && engine::Touches::IsOverInterface(*pointer);
}

void InputManager::SetSensibilityConfig(const SensibilityConfig& config) {
    _currentConfig = config;
    engine::Touches::SetDragThreshold(config.DragThreshold);
}

}  // namespace building
