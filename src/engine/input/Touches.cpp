/*
 * Queues the window's input as it comes and hands it out a frame at a time. eventFilter notes the
 * wheel and the back key and sends presses, moves and releases through RecordPointer to Record,
 * which adds them to the finger's queue in _arrived. BeginFrame takes at most one change from each
 * queue into _current, which the static readers then show until its next call. The interface
 * switch decides whether controls get a press, not whether it is recorded.
 */
#include "engine/input/Touches.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

#include "engine/core/PerRun.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/input/HitTest.h"

namespace engine {
namespace {

bool IsDown(const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

}  // namespace

const std::vector<Touch>& Touches::All() {
    return PerRun<Touches>()._current;
}

std::optional<QPointF> Touches::Pointer() {
    const auto found = std::ranges::find_if(All(), IsDown);
    return found == All().end() ? std::nullopt : std::optional(found->position);
}

float Touches::WheelDelta() {
    return PerRun<Touches>()._wheel;
}

bool Touches::BackPressed() {
    return PerRun<Touches>()._back;
}

bool Touches::IsOverInterface(QPointF position) {
    return ItemTakingTouch(position) != nullptr;
}

float Touches::Density() {
    constexpr float unknownScreen = 70;
    constexpr float centimetresPerInch = 2.54f;
    const auto dotsPerInch = static_cast<float>(Stage::Root()->window()->screen()->physicalDotsPerInch());
    // At 254 dots per inch and a stage scale of 2 this gives 254 / 2.54 / 2 = 50 units.
    return dotsPerInch > 0 ? dotsPerInch / centimetresPerInch / static_cast<float>(Stage::Root()->scale())
                           : unknownScreen;
}

void Touches::SetInterfaceEnabled(bool enabled) {
    PerRun<Touches>()._interfaceEnabled = enabled;
}

bool Touches::InterfaceEnabled() {
    return PerRun<Touches>()._interfaceEnabled;
}

void Touches::SetDragThreshold(int distance) {
    // Qt counts this distance in window pixels, hence the scale: 10 units at a scale of 1.5 become
    // 15.
    QGuiApplication::styleHints()->setStartDragDistance(std::max(1, qRound(distance * Stage::Root()->scale())));
}

void Touches::BeginFrame() {
    _wheel = std::exchange(_arrivedWheel, 0);
    _back = std::exchange(_arrivedBack, false);

    // An ended touch stays for the one frame that shows it, so it goes before new changes come in.
    std::erase_if(_current, std::not_fn(IsDown));
    for (Touch& touch : _current) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (auto& [finger, changes] : _arrived) {
        if (changes.empty()) continue;
        // One change a frame: a press, a move and a release that came together take three frames.
        const Touch change = changes.front();
        changes.pop_front();
        const auto held = std::ranges::find(_current, finger, &Touch::fingerId);
        if (change.phase == TouchPhase::Began) {
            (held == _current.end() ? _current.emplace_back() : *held) = change;
        } else if (held != _current.end()) {
            // Only these fields change, so overInterface keeps its answer from the press. A change
            // for a finger that is not in _current is dropped.
            held->phase = change.phase;
            held->deltaPosition = change.position - std::exchange(held->position, change.position);
        }
    }
    // Comes last, so that touches begun just now get it too.
    for (Touch& touch : _current) touch.deltaTime = Time::UnscaledDeltaTime();
}

bool Touches::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            _arrivedBack |= !key->isAutoRepeat() && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back);
            return false;
        }
        case QEvent::Wheel:
            _arrivedWheel += static_cast<float>(static_cast<QWheelEvent*>(event)->angleDelta().y()) /
                             float{QWheelEvent::DefaultDeltasPerStep};
            return !_interfaceEnabled;
        case QEvent::MouseButtonDblClick: return true;  // Its second press has arrived as a press already.
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: RecordPointer(*static_cast<QPointerEvent*>(event)); return !_interfaceEnabled;
        // Moves and releases go on to the controls even while the interface is off, so that one
        // pressed earlier can still be let go.
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: RecordPointer(*static_cast<QPointerEvent*>(event)); return false;
        case QEvent::TouchCancel:
            for (const Touch& touch : _current) {
                _arrived[touch.fingerId].push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
            }
            return false;
        default: return false;
    }
}

void Touches::RecordPointer(const QPointerEvent& event) {
    if (event.isSinglePointEvent()) {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        const bool fromFinger = mouse.deviceType() == QInputDevice::DeviceType::TouchScreen;
        const bool moving = mouse.type() == QEvent::MouseMove;
        // Mouse events that stem from a touch screen are left out, since touch events bring the
        // same finger. A move has no button of its own, so the held buttons are tested instead.
        if (fromFinger || !(moving ? mouse.buttons().testFlag(Qt::LeftButton) : mouse.button() == Qt::LeftButton))
            return;
        const TouchPhase change = mouse.type() == QEvent::MouseButtonPress ? TouchPhase::Began : TouchPhase::Ended;
        return Record(0, moving ? TouchPhase::Moved : change, mouse.position());
    }
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed) Record(point.id(), TouchPhase::Began, point.position());
        if (point.state() == QEventPoint::Updated) Record(point.id(), TouchPhase::Moved, point.position());
        if (point.state() == QEventPoint::Released) Record(point.id(), TouchPhase::Ended, point.position());
    }
}

void Touches::Record(int finger, TouchPhase phase, QPointF windowPosition) {
    const QPointF position = Stage::Root()->mapFromScene(windowPosition);
    auto& changes = _arrived[finger];
    // Waiting moves merge into the newest, or the queue would fall behind. The delta stays whole:
    // from 10, moves to 14 and 20 give one of 10.
    if (phase == TouchPhase::Moved && !changes.empty() && changes.back().phase == phase) changes.pop_back();
    changes.push_back({.fingerId = finger,
                       .phase = phase,
                       .position = position,
                       .overInterface = phase == TouchPhase::Began && IsOverInterface(position)});
}

}  // namespace engine
