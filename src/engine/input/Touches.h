#pragma once

#include <QObject>
#include <QPointF>
#include <deque>
#include <map>
#include <optional>
#include <vector>

class QPointerEvent;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in the stage's coordinates (y downwards). The mouse is finger 0 while its button is down.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;
    QPointF deltaPosition;
    float deltaTime = 0;
    /// Whether a control or a Blocker lay under the finger when it came down.
    bool overInterface = false;
};

/// Raw input, frame by frame. A finger is seen to begin and to end in different frames, however quick the tap.
class Touches : public QObject {
public:
    static const std::vector<Touch>& All();
    /// The place of the first finger that is down.
    static std::optional<QPointF> Pointer();
    /// Notches that the wheel turned in this frame, positive away from the player: the desktop's pinch.
    static float WheelDelta();
    /// Whether the back key (Escape) went down in this frame.
    static bool BackPressed();
    static bool IsOverInterface(QPointF position);
    /// Stage units per centimetre.
    static float Density();

    /// While off no control takes a new touch; raw touches still arrive.
    static void SetInterfaceEnabled(bool enabled);
    static bool InterfaceEnabled();
    /// How far, in stage units, a finger moves before a list takes it from the control it pressed.
    static void SetDragThreshold(int distance);

    void BeginFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Record(int finger, TouchPhase phase, QPointF windowPosition);
    void RecordPointer(const QPointerEvent& event);

    std::map<int, std::deque<Touch>> _arrived;
    std::vector<Touch> _current;
    float _arrivedWheel = 0;
    float _wheel = 0;
    bool _arrivedBack = false;
    bool _back = false;
    bool _interfaceEnabled = true;
};

}  // namespace engine
