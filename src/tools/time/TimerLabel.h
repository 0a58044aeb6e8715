#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "protocol/time/DateTime.h"

namespace tools {

class TimedTask;

/// Counts down on the game clock, once a second, while it is active. When it ends it keeps its last text.
class TimerLabel : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The first label below it unless set.
    Q_PROPERTY(engine::Label* label MEMBER _label)
    /// Shows "05:03:09" instead of "5h 3m".
    Q_PROPERTY(bool displayAsWatch MEMBER _displayAsWatch)

public:
    /// Replaces any earlier countdown. On an active label a time already past calls `onTimeEnded` inside this call.
    void Init(protocol::DateTime targetTime, bool showSeconds = true, std::function<void()> onTimeEnded = {});
    void Init(std::shared_ptr<const TimedTask> task, bool showSeconds = true, std::function<void()> onTimeEnded = {});
    /// Until the label is next enabled or initialised.
    void Stop() { _countdown.Stop(); }

    static std::string FormatAsWatch(protocol::TimeSpan time);

protected:
    void OnEnable() override { Resume(); }
    void OnDisable() override { Stop(); }

private:
    void Begin(std::function<protocol::TimeSpan()> timeLeft, bool showSeconds, std::function<void()> onTimeEnded);
    void Resume();
    bool Tick();
    engine::Routine Countdown();

    engine::Label* _label = nullptr;
    bool _displayAsWatch = false;
    bool _showSeconds = false;
    std::function<protocol::TimeSpan()> _timeLeft;  // Set from Init until the end.
    std::function<void()> _onTimeEnded;
    engine::RoutineHandle _countdown;
};

}  // namespace tools
