/*
 * Sorts each frame's touches by their number: two fingers go to the pinch, one to press, drag and
 * swipe, and none ends a running pinch. A press is reported at once, turns into a drag when held
 * or moved past a threshold, and from then on its movement adds up towards a swipe. Swipe
 * listeners answer through a flag, and a handled swipe ends the swiping for that touch. Both paths
 * share the gesture clock and the native input flag, so each resets the two when it ends.
 */
#include "building/input/GestureRecognizer.h"

#include <QLineF>
#include <cmath>

namespace building {
namespace {

using engine::Touch;
using engine::TouchPhase;

// Lifting the finger accepts a shorter swipe. At 70 pixels per centimetre and 0.6 cm, a sideways
// swipe needs 42 pixels during the drag but 21 at the lift.
constexpr float kLiftedSwipeShare = 0.5F;

float Distance(QPointF from, QPointF to) {
    return static_cast<float>(QLineF(from, to).length());
}

bool HasLifted(const Touch& finger) {
    return finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Canceled;
}

}  // namespace

void GestureRecognizer::SetScreenDensity(float ppc) {
    _verticalDistancePixels = ppc * _currentConfig.VerticalSwipeDistance;
    _horizontalDistancePixels = ppc * _currentConfig.HorizontalSwipeDistance;
}

void GestureRecognizer::Process(std::span<const Touch> fingers, float deltaTime, double realTime) {
    if (fingers.size() == 2) {
        Pinch(fingers, deltaTime);
    } else if (fingers.empty() && _zooming) {
        EndPinch();
    } else if (fingers.size() == 1 && !_zooming) {  // The finger left over from a pinch does nothing.
        switch (fingers[0].phase) {
            case TouchPhase::Began: FingerDown(fingers[0], realTime); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: FingerMove(fingers[0], deltaTime, realTime); break;
            case TouchPhase::Ended: FingerUp(); break;
            case TouchPhase::Canceled: break;
        }
    }
}

bool GestureRecognizer::CheckPinchZoom(std::span<const Touch> fingers, float& diff) {
    diff = 0;
    if (fingers.size() != 2) {
        return false;
    }
    const Touch& a = fingers[0];
    const Touch& b = fingers[1];
    if (HasLifted(a) || HasLifted(b)) {
        // The check itself reports the release, with the last positions. EndPinch() reports
        // another with empty points once no finger is left.
        onZoomRelease(a.position, b.position);
        return false;
    }
    // The bar scales with the touch's own time step: at 5 pixels per second and 0.02 seconds, a
    // finger must have moved 0.1 pixels.
    const auto isBrisk = [&](const Touch& finger) {
        return finger.phase == TouchPhase::Moved &&
               Distance({}, finger.deltaPosition) >= _currentConfig.PinchMinFingerSpeed * finger.deltaTime;
    };
    if (!isBrisk(a) || !isBrisk(b)) {
        return false;
    }
    // Previous distance minus the present one: fingers 100 pixels apart that are now 90 apart give
    // 10, and spreading gives a negative value.
    diff = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition) - Distance(a.position, b.position);
    return std::abs(diff) > _currentConfig.PinchMinumumDiff;
}

void GestureRecognizer::Pinch(std::span<const Touch> fingers, float deltaTime) {
    float diff = 0;
    if (!onZoom.HasListeners() || !CheckPinchZoom(fingers, diff)) {
        return;
    }
    onZoom(diff, fingers[0].position, fingers[1].position);
    _zooming = true;
    // Only frames that zoom count towards the long pinch; a frame with resting fingers returns
    // before this.
    _gestureCurrentTime += deltaTime;
    if (_gestureCurrentTime > _currentConfig.GestureDeltaTime) {
        _nativeInputIsActive = false;
    }
}

void GestureRecognizer::EndPinch() {
    onZoomRelease(QPointF(), QPointF());
    _gestureCurrentTime = 0;
    _zooming = false;
    _nativeInputIsActive = true;
}

void GestureRecognizer::FingerDown(const Touch& finger, double realTime) {
    _lastFingerId = finger.fingerId;
    _fingerLastPos = finger.position;
    _movedThisSwipe = false;
    _startDragTime = realTime;
    _currentDragMovement = {};
    _dragTimerReset = false;
    onTapEvent(finger.position);
    onPressEvent(finger.position);
    _gestureCurrentTime = 0;
    _gestureInitialPoint = finger.position;
}

void GestureRecognizer::FingerMove(const Touch& finger, float deltaTime, double realTime) {
    _gestureCurrentTime += deltaTime;
    if (!_isFingerMoving) {
        if (_gestureCurrentTime > _currentConfig.GestureDeltaTime ||
            Distance(_gestureInitialPoint, finger.position) > _currentConfig.GestureDeltaDistance) {
            _nativeInputIsActive = false;
            _isFingerMoving = true;
        }
        // The frame that starts the drag reports no movement. Since _fingerLastPos still holds the
        // point of the press, the next frame picks up the whole distance.
        return;
    }
    onPressingEvent(finger.position);
    if (_movedThisSwipe || finger.fingerId != _lastFingerId) {
        return;
    }
    // Movement older than the time window is dropped. The flag then also denies this touch the
    // shorter swipe at the lift.
    if (realTime - _startDragTime > _currentConfig.DragTimerReset) {
        _currentDragMovement = {};
        _startDragTime = realTime;
        _dragTimerReset = true;
    }
    _currentDragMovement += finger.position - _fingerLastPos;
    _fingerLastPos = finger.position;
    CheckSwipe(1);
}

void GestureRecognizer::FingerUp() {
    if (!_movedThisSwipe && !_dragTimerReset) {
        CheckSwipe(kLiftedSwipeShare);
    }
    onReleaseEvent();
    _isFingerMoving = false;
    _gestureCurrentTime = 0;
    _nativeInputIsActive = true;
}

void GestureRecognizer::CheckSwipe(float multiplier) {
    using enum swipeDirection;
    // An exact diagonal counts as vertical.
    const bool horizontal = std::abs(_currentDragMovement.x()) > std::abs(_currentDragMovement.y());
    const qreal moved = horizontal ? _currentDragMovement.x() : _currentDragMovement.y();
    if (std::abs(moved) < (horizontal ? _horizontalDistancePixels : _verticalDistancePixels) * multiplier) {
        return;
    }
    bool handled = false;
    EventOf(horizontal ? (moved < 0 ? LEFT : RIGHT) : (moved > 0 ? DOWN : UP))(handled);
    if (handled) {
        _movedThisSwipe = true;
        onReleaseEvent();
    }
    // Cleared even if nobody handled the swipe, so the next attempt has to cover the full distance
    // again.
    _currentDragMovement = {};
}

GestureRecognizer::SwipeEvent& GestureRecognizer::EventOf(swipeDirection direction) {
    switch (direction) {
        case swipeDirection::RIGHT: return onSwipeEventRight;
        case swipeDirection::LEFT: return onSwipeEventLeft;
        case swipeDirection::DOWN: return onSwipeEventDown;
        default: return onSwipeEventUp;
    }
}

}  // namespace building
