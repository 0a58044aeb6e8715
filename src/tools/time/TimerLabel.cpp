/*
 * Counts down to a date or a task's finish and writes the time left into a label once a second.
 * Both kinds of target become a function that returns the time left, and that stored function also
 * marks a countdown as pending, so enabling the label after the end does nothing.
 */
#include "tools/time/TimerLabel.h"

#include "tools/time/TimeManager.h"

namespace tools {

void TimerLabel::Init(protocol::DateTime targetTime, bool showSeconds, std::function<void()> onTimeEnded) {
    Begin([targetTime] { return targetTime - Now(); }, showSeconds, std::move(onTimeEnded));
}

void TimerLabel::Init(std::shared_ptr<const TimedTask> task, bool showSeconds, std::function<void()> onTimeEnded) {
    // The lambda shares ownership, so the task lives at least as long as its countdown.
    Begin([task = std::move(task)] { return task->TimeLeft(); }, showSeconds, std::move(onTimeEnded));
}

void TimerLabel::Begin(std::function<protocol::TimeSpan()> timeLeft, bool showSeconds,
                       std::function<void()> onTimeEnded) {
    if (!_label) {
        _label = engine::FindInChildren<engine::Label>(this);
    }
    _timeLeft = std::move(timeLeft);
    _showSeconds = showSeconds;
    _onTimeEnded = std::move(onTimeEnded);
    Resume();
}

void TimerLabel::Resume() {
    Stop();
    // Ticking before the routine starts shows the text at once, without a second's wait, and a
    // time already past starts no routine.
    if (_timeLeft && ActiveInHierarchy() && Tick()) {
        _countdown = StartCoroutine(Countdown());
    }
}

engine::Routine TimerLabel::Countdown() {
    do {
        co_await engine::Seconds(1);
    } while (Tick());
}

bool TimerLabel::Tick() {
    const protocol::TimeSpan left = _timeLeft();
    if (left.Ticks > 0) {
        _label->SetText(_displayAsWatch ? FormatAsWatch(left)
                                        : TimeManager::GetHumanFormattedTimeSpan(left, _showSeconds));
        return true;
    }
    // Cleared first, because the action may start the next countdown.
    _timeLeft = nullptr;
    if (const auto onTimeEnded = std::exchange(_onTimeEnded, nullptr)) {
        onTimeEnded();
    }
    // False even if the action began a new countdown, so `Resume` does not start a second routine
    // over it.
    return false;
}

std::string TimerLabel::FormatAsWatch(protocol::TimeSpan time) {
    const std::string underAnHour = fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
    // 1 day, 2 hours, 3 minutes and 4 seconds give "1:02:03:04".
    if (time.Days() > 0) {
        return fmt::format("{}:{:02}:{}", time.Days(), time.Hours(), underAnHour);
    }
    return time.Hours() > 0 ? fmt::format("{:02}:{}", time.Hours(), underAnHour) : underAnHour;
}

}  // namespace tools
