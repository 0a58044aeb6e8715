/*
 * Turns a delay in seconds into a local notification at a clock time and keeps a record of it
 * under the scheduler's id. Cancelling one notification goes by that id, while cancelling a group
 * goes by name and so needs no record.
 */
#include "store/notifications/LocalPushNotificationHandler.h"

#include "engine/core/Time.h"
#include "platform/device/Device.h"
#include "platform/notifications/LocalNotifications.h"

namespace store {

LocalPushNotificationHandler::LocalPushNotificationHandler(platform::LocalNotifications& manager) : _manager(manager) {
    _manager.Initialize({platform::Device::ProductName(), "Default Game Channel", "Generic notifications"});
}

ScheduledNotification LocalPushNotificationHandler::PostNotification(const std::string& group,
                                                                     const std::string& message, int delaySeconds) {
    const int id = _manager.Schedule({
        .group = group,
        .title = platform::Device::ProductName(),
        .body = message,
        .deliveryTime = engine::Clock::LocalNow().AddSeconds(delaySeconds),
        .smallIcon = "smallicon",
        .largeIcon = "largeicon",
    });
    return ScheduledNotifications.emplace_back(ScheduledNotification{.notification = id});
}

void LocalPushNotificationHandler::CancelNotification(const ScheduledNotification& scheduled) {
    // The id is copied first because the argument may refer to an element of the very list that is
    // erased from below.
    const int id = scheduled.notification;
    _manager.Cancel(id);
    std::erase_if(ScheduledNotifications, [id](const auto& other) { return other.notification == id; });
}

// The records stay as they are: an entry calls this before its own first posting of the run.
void LocalPushNotificationHandler::CancelGroup(const std::string& group) {
    _manager.CancelGroup(group);
}

}  // namespace store
