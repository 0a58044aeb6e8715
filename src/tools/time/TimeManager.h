#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "protocol/time/DateTime.h"
#include "tools/services/Singleton.h"
#include "tools/time/TimedTask.h"

namespace tools {

/// The game clock: the server's time, taken once and advanced by real time, so that changing the device's date gains
/// nothing. It also keeps a saved registry of named tasks.
class TimeManager : public engine::Component, public Singleton<TimeManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Tasks = std::map<std::string, std::shared_ptr<TimedTask>>;

    /// The registry wants saving.
    engine::Event<> OnTasksChanged;

    /// Until the server's time is known, this lies in the first days of year 1.
    protocol::DateTime CurrentTime() const;
    bool Initialized() const { return _serverTime != protocol::DateTime::MinValue(); }
    /// Throws `std::out_of_range` for a count outside the calendar.
    void SetLocalCopyOfServerTime(std::int64_t ticks);

    /// At most two units: "2d 5h", "4m 10s", "45s". `showSeconds` only decides between "4m 0s" and "4m".
    static std::string GetHumanFormattedTimeSpan(protocol::TimeSpan time, bool showSeconds = true);
    /// The same with the unit symbols set smaller.
    static std::string GetRichHumanFormattedTimeSpan(protocol::TimeSpan time, bool showSeconds = true);

    void AddTask(const std::string& ID, std::shared_ptr<TimedTask> task);
    std::shared_ptr<TimedTask> GetTaskWithId(const std::string& ID) const;
    void RemoveTask(const std::string& ID);
    /// For the save system. Loading restarts nothing.
    Tasks& OngoingTasks() { return _ongoingTasks; }

private:
    protocol::DateTime _serverTime;
    double _storedAt = 0;  // Real seconds since launch.
    Tasks _ongoingTasks;
};

/// Short for `TimeManager::Instance()->CurrentTime()`.
protocol::DateTime Now();

}  // namespace tools
