#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "protocol/time/DateTime.h"

namespace tools {

/// A saveable timed job on the game clock. The record must outlive the routine that ticks it.
class TimedTask {
public:
    TimedTask() = default;
    explicit TimedTask(protocol::TimeSpan length);

    int Hours = 0;  ///< Days count as 24 hours each.
    int Minutes = 0;
    int Seconds = 0;
    std::vector<std::string> AssignedResources;
    protocol::DateTime StartTime;
    protocol::DateTime FinishTime;
    std::string TimedTaskPushNotificationId;

    protocol::TimeSpan TotalTime() const;
    /// Negative after the finish.
    protocol::TimeSpan TimeLeft() const;
    /// 1 at the start, 0 at the finish, below 0 afterwards.
    float TimeLeftPercentage() const;
    /// The share of the task that has elapsed at that time, from 0 to 1.
    float GetTimeNormalizedInTask(protocol::DateTime currentTime) const;
    bool HaveSecondsChanged() const;
    std::string GetTimeLeftText() const;
    std::string GetTotalTimeText() const;
    bool IsRunning() const;

    /// Forgets the dates and keeps the length.
    void Reset();
    /// Sets the dates from now. Starts no routine.
    void RestartTask();
    engine::Routine StartTask(std::function<void()> onComplete);
    /// Ticks until the tick after the one that first sees the finish passed, then calls back unless stopped.
    engine::Routine ResumeTask(std::function<void()> onComplete);
    void StopTask() { _isStopped = true; }
    void FinishTask();

    /// Tasks have no push notifications: both throw.
    [[noreturn]] void TriggerPushNotification(const std::string& pushNotifId);
    [[noreturn]] void CancelPushNotification();

private:
    std::optional<protocol::TimeSpan> _totalTime;       // Absent in a loaded task, which knows only whole seconds.
    std::optional<protocol::TimeSpan> _lastDifference;  // The time left at the last tick.
    bool _isStopped = false;
};
BOOST_DESCRIBE_STRUCT(TimedTask, (),
                      (Hours, Minutes, Seconds, AssignedResources, StartTime, FinishTime, TimedTaskPushNotificationId))

}  // namespace tools
