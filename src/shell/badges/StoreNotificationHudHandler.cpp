/*
 * Turns the profile's yes or no about store news into a count of 1 or 0, on waking and when the
 * notifications are cleared.
 */
#include "shell/badges/StoreNotificationHudHandler.h"

#include "engine/widgets/Label.h"
#include "player/account/PlayerProfile.h"

namespace shell {

void StoreNotificationHudHandler::Subscribe() {
    RefreshOn(player::PlayerProfile::Instance()->OnClearStoreNotifications);
}

void StoreNotificationHudHandler::Refresh() {
    const bool hasNews = player::PlayerProfile::Instance()->AreThereNewNotificationsForTheStore();
    UpdateNotification(hasNews ? 1 : 0);
    if (hasNews) {
        _symbolLabel->SetText("!");
    }
}

}  // namespace shell
