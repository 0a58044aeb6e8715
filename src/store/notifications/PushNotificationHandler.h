#pragma once

#include <functional>
#include <string>
#include <vector>

namespace store {

enum class NotificationState { Unknow = 0, Delivered = 1, Scheduled = 2, Cancelled = 3 };

struct ScheduledNotification {
    int notification = 0;  ///< The scheduler's identifier.
    NotificationState state = NotificationState::Scheduled;
};

using OnNotificationScheduled = std::function<void(const ScheduledNotification&)>;

/// The back-end that turns reminders into notifications.
class PushNotificationHandler {
public:
    virtual ~PushNotificationHandler() = default;

    /// `group` names the reminder, so that a later run can find its notifications.
    virtual ScheduledNotification PostNotification(const std::string& group, const std::string& message,
                                                   int delaySeconds) = 0;
    virtual void CancelNotification(const ScheduledNotification& scheduled) = 0;
    virtual void CancelGroup(const std::string& group) = 0;

    /// What this run has posted and not cancelled.
    std::vector<ScheduledNotification> ScheduledNotifications;
};

}  // namespace store
