#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/time/TimeSpan.h"
#include "store/notifications/PushNotificationHandler.h"
#include "store/notifications/PushNotificationIdentifier.h"

namespace store {

/// One kind of reminder. Within a run it schedules each delay once. Delays are in seconds from now.
class PushNotificationEntry {
public:
    static constexpr int c_minimumDelay = -1;

    void Attach(PushNotificationHandler& handler) { _handler = &handler; }
    PushNotificationIdentifier Identifier() const { return _identifier; }
    const std::string& MessageKey() const { return _localizationKey; }
    std::string Message() const;

    /// False when the delay is refused.
    bool Push(int delay = c_minimumDelay, const OnNotificationScheduled& onSuccess = {});
    bool Push(const std::string& message, int delay, const OnNotificationScheduled& onSuccess = {});
    bool Push(const std::vector<std::string>& arguments, int delay, const OnNotificationScheduled& onSuccess = {});
    /// Evenly spaced over the coming days.
    void PushMany(int days, int timesADay);
    /// Every twelve hours for as long as `timeLeft` lasts.
    void PushTwiceADay(protocol::TimeSpan timeLeft);
    /// Reminders cannot be hurried: this debug command schedules nothing.
    void DebugPush(int /*delay*/) {}

    bool CanSchedule(int delay) const;
    /// Sees this run only.
    bool IsAnyScheduled() const { return !_notificationsScheduled.empty(); }
    /// The one at that delay or, when there is none, the first.
    void CancelNotification(int delay);
    void CancelAllNotifications();

private:
    void DropEarlierRuns();

    PushNotificationIdentifier _identifier = PushNotificationIdentifier::DailyRefresh;
    std::string _localizationKey;
    int _minimumSchedule = 0;

    PushNotificationHandler* _handler = nullptr;
    std::map<int, ScheduledNotification> _notificationsScheduled;
    bool _earlierRunsDropped = false;

    BOOST_DESCRIBE_CLASS(PushNotificationEntry, (), (), (), (_identifier, _localizationKey, _minimumSchedule))
};

struct PushNotificationsConfiguration {
    std::vector<PushNotificationEntry> _pushNotificationsEntries;
};
BOOST_DESCRIBE_STRUCT(PushNotificationsConfiguration, (), (_pushNotificationsEntries))

}  // namespace store
