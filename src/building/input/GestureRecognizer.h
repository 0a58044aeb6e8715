#pragma once

#include <QPointF>
#include <span>

#include "building/input/SensibilityConfig.h"
#include "engine/core/Event.h"
#include "engine/input/Touches.h"

namespace building {

/// Turns each frame's fingers into taps, drags, swipes and pinches.
class GestureRecognizer {
public:
    enum class swipeDirection { RIGHT, LEFT, DOWN, UP, MAX };
    static constexpr float DEFAULT_PPC = 70;  ///< Pixels per centimetre, until the screen has told its own.

    /// A handler sets its argument to whether it has dealt with the swipe; the last one decides.
    using SwipeEvent = engine::Event<bool&>;

    engine::Event<QPointF> onTapEvent;
    engine::Event<QPointF> onPressEvent;
    /// Every frame of a drag.
    engine::Event<QPointF> onPressingEvent;
    /// The finger has lifted, or a swipe was dealt with.
    engine::Event<> onReleaseEvent;
    SwipeEvent onSwipeEventLeft;
    SwipeEvent onSwipeEventRight;
    SwipeEvent onSwipeEventUp;
    SwipeEvent onSwipeEventDown;
    /// How many pixels the fingers have closed in by, and where they are.
    engine::Event<float, QPointF, QPointF> onZoom;
    engine::Event<QPointF, QPointF> onZoomRelease;

    GestureRecognizer() { SetScreenDensity(DEFAULT_PPC); }

    /// Fixes the swipe distances by the settings in force.
    void SetScreenDensity(float ppc);
    /// `deltaTime` is the frame's game time, `realTime` the seconds since launch.
    void Process(std::span<const engine::Touch> fingers, float deltaTime, double realTime);
    /// Whether the two fingers make a zoom step. `diff` is set either way.
    bool CheckPinchZoom(std::span<const engine::Touch> fingers, float& diff);

    bool IsZooming() const { return _zooming; }
    /// False during a drag or a long pinch.
    bool NativeInputIsActive() const { return _nativeInputIsActive; }
    float CurrentGestureDeltaTime() const { return _currentConfig.GestureDeltaTime; }
    void SetCurrentGestureDeltaTime(float seconds) { _currentConfig.GestureDeltaTime = seconds; }
    float CurrentGestureDeltaDistance() const { return _currentConfig.GestureDeltaDistance; }
    void SetCurrentGestureDeltaDistance(float pixels) { _currentConfig.GestureDeltaDistance = pixels; }

protected:
    SensibilityConfig _currentConfig;
    bool _zooming = false;
    bool _nativeInputIsActive = true;

private:
    void Pinch(std::span<const engine::Touch> fingers, float deltaTime);
    void EndPinch();
    void FingerDown(const engine::Touch& finger, double realTime);
    void FingerMove(const engine::Touch& finger, float deltaTime, double realTime);
    void FingerUp();
    void CheckSwipe(float multiplier);
    SwipeEvent& EventOf(swipeDirection direction);

    float _verticalDistancePixels = 0;
    float _horizontalDistancePixels = 0;

    float _gestureCurrentTime = 0;
    QPointF _gestureInitialPoint;
    bool _isFingerMoving = false;  // Only a lifted finger clears it; a cancelled one does not.

    int _lastFingerId = -1;
    QPointF _fingerLastPos;
    QPointF _currentDragMovement;
    double _startDragTime = 0;
    bool _dragTimerReset = false;
    bool _movedThisSwipe = false;
};

}  // namespace building
