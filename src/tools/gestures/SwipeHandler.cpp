/*
 * The press stores its time and place, and the release is judged against both: it must come soon
 * enough, lie outside the area and point in an accepted direction.
 */
#include "tools/gestures/SwipeHandler.h"

#include "engine/core/PerRun.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"

namespace tools {
namespace {

struct SwipeWindow {
    std::function<float()> seconds = [] { return 0.5f; };
};

}  // namespace

// Y grows downwards, so a movement of (30, -40) is Up, while (30, 30) is a tie and gives Right.
SwipeHandler::Direction SwipeHandler::DirectionOf(QPointF movement) {
    if (std::abs(movement.y()) > std::abs(movement.x())) {
        return movement.y() < 0 ? Up : Down;
    }
    return movement.x() > 0 ? Right : Left;
}

void SwipeHandler::SetRecognitionTime(std::function<float()> seconds) {
    engine::PerRun<SwipeWindow>().seconds = std::move(seconds);
}

void SwipeHandler::Awake() {
    onPointerDown.Subscribe(this, [this](QPointF point) {
        _lastClickTime = engine::Time::RealTime();
        _touchPoint = point;
    });
    onPointerUp.Subscribe(this, &SwipeHandler::OnRelease);
}

void SwipeHandler::OnRelease(QPointF releasePoint) {
    const bool quick = engine::Time::RealTime() - _lastClickTime < engine::PerRun<SwipeWindow>().seconds();
    // The release point is given in the coordinates of the stage's root, so it is mapped into this
    // item before the test.
    const bool inside = contains(mapFromItem(engine::Stage::Root(), releasePoint));
    if (_interactable && quick && !inside && _acceptedDirections.contains(DirectionOf(releasePoint - _touchPoint))) {
        emit swiped();
    }
}

}  // namespace tools
