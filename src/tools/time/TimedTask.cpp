#include "tools/time/TimedTask.h"

#include <algorithm>
#include <stdexcept>

#include "tools/time/TimeManager.h"

namespace tools {
namespace {

constexpr double c_updateDelay = 0.1;
constexpr const char* c_noPushNotifications = "Push Notifications not implemented yet!!";

}  // namespace

TimedTask::TimedTask(protocol::TimeSpan length)
    : Hours(static_cast<int>(length.Ticks / protocol::TimeSpan::kTicksPerHour)),
      Minutes(length.Minutes()),
      Seconds(length.Seconds()),
      _totalTime(length) {}

protocol::TimeSpan TimedTask::TotalTime() const {
    return _totalTime.value_or(protocol::TimeSpan::FromSeconds(Hours * 3600.0 + Minutes * 60.0 + Seconds));
}

protocol::TimeSpan TimedTask::TimeLeft() const {
    return FinishTime - Now();
}

float TimedTask::TimeLeftPercentage() const {
    return static_cast<float>(TimeLeft().TotalSeconds() / TotalTime().TotalSeconds());
}

float TimedTask::GetTimeNormalizedInTask(protocol::DateTime currentTime) const {
    if (currentTime >= FinishTime) {
        return 1;
    }
    const auto elapsed = static_cast<float>((currentTime - StartTime).Ticks);
    return std::clamp(elapsed / static_cast<float>((FinishTime - StartTime).Ticks), 0.0f, 1.0f);
}

bool TimedTask::HaveSecondsChanged() const {
    return !_lastDifference || _lastDifference->Seconds() != TimeLeft().Seconds();
}

std::string TimedTask::GetTimeLeftText() const {
    return TimeManager::GetHumanFormattedTimeSpan(std::max(_lastDifference.value_or(TimeLeft()), {}));
}

std::string TimedTask::GetTotalTimeText() const {
    return TimeManager::GetHumanFormattedTimeSpan(TotalTime());
}

bool TimedTask::IsRunning() const {
    return !_isStopped && (TimeLeft().Ticks >= 0 || (_lastDifference && _lastDifference->Ticks >= 0));
}

void TimedTask::Reset() {
    StartTime = FinishTime = protocol::DateTime::MinValue();
    _lastDifference.reset();
    _isStopped = false;
}

void TimedTask::RestartTask() {
    _isStopped = false;
    StartTime = Now();
    FinishTime = StartTime + TotalTime();
}

engine::Routine TimedTask::StartTask(std::function<void()> onComplete) {
    RestartTask();
    co_await ResumeTask(std::move(onComplete));
}

engine::Routine TimedTask::ResumeTask(std::function<void()> onComplete) {
    while (!TimeManager::Instance()->Initialized()) {
        co_await engine::NextFrame();
    }
    while (true) {
        const bool running = IsRunning();
        _lastDifference = TimeLeft();
        if (!running) {
            break;
        }
        co_await engine::RealSeconds(c_updateDelay);
    }
    if (!_isStopped && onComplete) {
        onComplete();
    }
}

void TimedTask::FinishTask() {
    FinishTime = Now();
}

void TimedTask::TriggerPushNotification(const std::string&) {
    throw std::logic_error(c_noPushNotifications);
}

void TimedTask::CancelPushNotification() {
    throw std::logic_error(c_noPushNotifications);
}

}  // namespace tools
