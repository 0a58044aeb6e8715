/*
 * Decides which delays of a reminder may be posted and remembers the posted ones by delay. The
 * Push overloads and both repeating methods end in the one that takes a finished message, which
 * needs an attached handler.
 */
#include "store/notifications/PushNotificationEntry.h"

#include "tools/text/DialogueManager.h"

namespace store {
namespace {

constexpr int c_secondsInADay = 86400;

}  // namespace

std::string PushNotificationEntry::Message() const {
    return tools::Text(_localizationKey);
}

bool PushNotificationEntry::Push(int delay, const OnNotificationScheduled& onSuccess) {
    return Push(Message(), delay, onSuccess);
}

bool PushNotificationEntry::Push(const std::vector<std::string>& arguments, int delay,
                                 const OnNotificationScheduled& onSuccess) {
    return Push(tools::DialogueManager::LookUp(_localizationKey, arguments), delay, onSuccess);
}

bool PushNotificationEntry::Push(const std::string& message, int delay, const OnNotificationScheduled& onSuccess) {
    // Replaced before the check, so a second default Push is refused while the first one's record
    // remains.
    if (delay == c_minimumDelay) {
        delay = _minimumSchedule;
    }
    if (!CanSchedule(delay)) {
        return false;
    }
    // Must come before posting, as cancelling the group afterwards would take the new notification
    // with it.
    DropEarlierRuns();
    const ScheduledNotification scheduled = _handler->PostNotification(protocol::EnumName(_identifier), message, delay);
    _notificationsScheduled[delay] = scheduled;
    if (onSuccess) {
        onSuccess(scheduled);
    }
    return true;
}

void PushNotificationEntry::PushMany(int days, int timesADay) {
    // Two days at three a day give a step of 28800 and six delays, up to 172800. timesADay must be
    // from 1 to 86400, or the step can't be computed or is zero.
    const int step = c_secondsInADay / timesADay;
    for (int delay = step; delay <= days * c_secondsInADay; delay += step) {
        Push(delay);
    }
}

void PushNotificationEntry::PushTwiceADay(protocol::TimeSpan timeLeft) {
    constexpr int step = c_secondsInADay / 2;
    // With 30 hours left, reminders fall at 12 and 24 hours; with less than 12 there are none.
    for (int delay = step; delay <= timeLeft.TotalSeconds(); delay += step) {
        Push(delay);
    }
}

bool PushNotificationEntry::CanSchedule(int delay) const {
    // Delivery doesn't remove a record, so a delay stays taken until it is cancelled.
    return delay >= _minimumSchedule && !_notificationsScheduled.contains(delay);
}

void PushNotificationEntry::CancelNotification(int delay) {
    if (!IsAnyScheduled()) {
        return;
    }
    auto pending = _notificationsScheduled.find(delay);
    if (pending == _notificationsScheduled.end()) {
        pending = _notificationsScheduled.begin();
    }
    _handler->CancelNotification(pending->second);
    _notificationsScheduled.erase(pending);
}

void PushNotificationEntry::CancelAllNotifications() {
    while (IsAnyScheduled()) {
        // Each call removes one record, falling back to the first when the delay has none, so the
        // loop ends.
        CancelNotification(c_minimumDelay);
    }
}

// Notifications outlive the run and these records do not, so every start would add another set.
void PushNotificationEntry::DropEarlierRuns() {
    if (!std::exchange(_earlierRunsDropped, true)) {
        _handler->CancelGroup(protocol::EnumName(_identifier));
    }
}

}  // namespace store
