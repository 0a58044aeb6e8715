/*
 * Keeps a list of notifications in the device's preferences and shows those that have come due as
 * a banner. Once `Initialize` has read the stored list, a coroutine looks through it about once a
 * second, takes a due group out and puts its text into the properties that QML reads. Changes to
 * the list are stored at once, so that the next run finds them.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "platform/device/Preferences.h"

namespace platform {
namespace {

constexpr const char* c_pendingKey = "pendingNotifications";

}  // namespace

void LocalNotifications::Initialize(NotificationChannel channel) {
    _channel = std::move(channel);
    try {
        _pending = protocol::FromJsonText<decltype(_pending)>(Preferences::OfDevice().GetString(c_pendingKey, "[]"));
    } catch (const protocol::JsonError& error) {
        spdlog::warn("The pending notifications cannot be read and are dropped: {}", error.what());
    }
    // Numbering goes on above the highest stored id: with 3 and 7 pending, the next `Schedule`
    // returns 8, so `Cancel` cannot hit an older entry.
    for (const LocalNotification& notification : _pending) {
        _lastId = std::max(_lastId, notification.id);
    }
    StartCoroutine(ShowDue());
}

int LocalNotifications::Schedule(LocalNotification notification) {
    notification.id = ++_lastId;
    notification.channel = _channel.id;
    _pending.push_back(std::move(notification));
    Store();
    return _lastId;
}

void LocalNotifications::Cancel(int id) {
    Remove([id](const LocalNotification& notification) { return notification.id == id; });
}

void LocalNotifications::CancelGroup(const std::string& group) {
    Remove([&](const LocalNotification& notification) { return notification.group == group; });
}

void LocalNotifications::Remove(const std::function<bool(const LocalNotification&)>& matches) {
    if (std::erase_if(_pending, matches) > 0) {
        Store();
    }
}

void LocalNotifications::Store() const {
    Preferences::OfDevice().SetString(c_pendingKey, protocol::ToJsonText(_pending));
}

engine::Routine LocalNotifications::ShowDue() {
    while (true) {
        co_await engine::RealSeconds(1);
        const protocol::DateTime now = engine::Clock::LocalNow();
        const auto isDue = [now](const LocalNotification& notification) { return notification.deliveryTime <= now; };
        // Searching from the end finds the due entry that was scheduled last, whatever the
        // delivery times of the others.
        const auto latest = std::find_if(_pending.rbegin(), _pending.rend(), isDue);
        if (latest == _pending.rend()) {
            continue;
        }
        // A copy, because `Remove` erases the entry that `latest` points to.
        const LocalNotification due = *latest;
        // Stored before the banner shows, so a stop meanwhile does not bring it back. Entries of
        // the group that are not yet due stay, and another due group waits for a later round.
        Remove([&](const LocalNotification& other) { return other.group == due.group && isDue(other); });

        _title = QString::fromStdString(due.title);
        _body = QString::fromStdString(due.body);
        _icon = QString::fromStdString(due.largeIcon);
        _showing = true;
        emit changed();
        co_await engine::RealSeconds(_bannerSeconds);
        _showing = false;
        emit changed();
    }
}

}  // namespace platform
