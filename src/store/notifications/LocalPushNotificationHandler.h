/*
 * Declares the handler that passes reminders to the device's notification manager, with the
 * inherited list recording what was posted.
 */
#pragma once

#include "store/notifications/PushNotificationHandler.h"

namespace platform {
class LocalNotifications;
}

namespace store {

/// Posts reminders as the device's local notifications.
class LocalPushNotificationHandler final : public PushNotificationHandler {
public:
    explicit LocalPushNotificationHandler(platform::LocalNotifications& manager);

    ScheduledNotification PostNotification(const std::string& group, const std::string& message,
                                           int delaySeconds) override;
    void CancelNotification(const ScheduledNotification& scheduled) override;
    void CancelGroup(const std::string& group) override;

private:
    // Borrowed, not owned: the manager must outlive this handler, which uses it for each posting
    // and cancellation.
    platform::LocalNotifications& _manager;
};

}  // namespace store
