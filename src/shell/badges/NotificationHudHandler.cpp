/*
 * Shows, hides and shakes a badge according to the count its subclass passes to
 * UpdateNotification.
 */
#include "shell/badges/NotificationHudHandler.h"

namespace shell {

void NotificationHudHandler::Awake() {
    // Hiding comes first, so the first count above 0 is a change and starts the shake.
    Init();
    Subscribe();
    Refresh();
}

void NotificationHudHandler::Init() {
    _notificationContainer->setVisible(false);
    UpdateNotificationFeedback();
}

void NotificationHudHandler::UpdateNotification(int newAmount) {
    if (_amountLabel) {
        _amountLabel->SetText(std::to_string(newAmount));
    }
    // Only a change of visibility restarts the shake; going from 2 to 3 just rewrites the label.
    if ((newAmount > 0) != engine::IsActiveSelf(_notificationContainer)) {
        _notificationContainer->setVisible(newAmount > 0);
        UpdateNotificationFeedback();
    }
}

void NotificationHudHandler::UpdateNotificationFeedback() {
    _notificationActiveTween.Kill();
    // A shake killed midway would leave the badge tilted.
    _notificationContainer->setRotation(0);
    if (engine::IsActiveSelf(_notificationContainer)) {
        _notificationActiveTween = engine::Sequence(this)
                                       .Append(engine::PunchRotation(_notificationContainer, _strength, _duration))
                                       .AppendInterval(_delay)
                                       .SetLoops(-1);
    }
}

}  // namespace shell
