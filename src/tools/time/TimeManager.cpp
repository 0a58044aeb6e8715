#include "tools/time/TimeManager.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace tools {
namespace {

std::string FormatSpan(protocol::TimeSpan time, bool showSeconds, bool rich) {
    const auto unit = [rich](int amount, char symbol) {
        return rich ? fmt::format("{}<size=75>{}</size>", amount, symbol) : fmt::format("{}{}", amount, symbol);
    };
    const auto withRest = [&](std::string first, int rest, char symbol, bool evenIfZero = false) {
        return rest > 0 || evenIfZero ? first + " " + unit(rest, symbol) : first;
    };
    if (time.Days() > 0) {
        return withRest(unit(time.Days(), 'd'), time.Hours(), 'h');
    }
    if (time.Hours() > 0) {
        return withRest(unit(time.Hours(), 'h'), time.Minutes(), 'm');
    }
    if (time.Minutes() > 0) {
        return withRest(unit(time.Minutes(), 'm'), time.Seconds(), 's', showSeconds);
    }
    return unit(time.Seconds(), 's');
}

}  // namespace

protocol::DateTime TimeManager::CurrentTime() const {
    return _serverTime.AddSeconds(engine::Time::RealTime() - _storedAt);
}

void TimeManager::SetLocalCopyOfServerTime(std::int64_t ticks) {
    if (ticks < 0 || ticks > protocol::DateTime::kMaxTicks) {
        throw std::out_of_range(fmt::format("The server time {} lies outside the calendar", ticks));
    }
    _serverTime = {ticks};
    _storedAt = engine::Time::RealTime();
}

std::string TimeManager::GetHumanFormattedTimeSpan(protocol::TimeSpan time, bool showSeconds) {
    return FormatSpan(time, showSeconds, false);
}

std::string TimeManager::GetRichHumanFormattedTimeSpan(protocol::TimeSpan time, bool showSeconds) {
    return FormatSpan(time, showSeconds, true);
}

void TimeManager::AddTask(const std::string& ID, std::shared_ptr<TimedTask> task) {
    _ongoingTasks[ID] = std::move(task);
    OnTasksChanged.Raise();
}

std::shared_ptr<TimedTask> TimeManager::GetTaskWithId(const std::string& ID) const {
    const auto entry = _ongoingTasks.find(ID);
    return entry == _ongoingTasks.end() ? nullptr : entry->second;
}

void TimeManager::RemoveTask(const std::string& ID) {
    _ongoingTasks.erase(ID);
    OnTasksChanged.Raise();
}

protocol::DateTime Now() {
    return TimeManager::Instance()->CurrentTime();
}

}  // namespace tools
