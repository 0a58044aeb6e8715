/*
 * Hands the reminder's entry the time left, if that entry exists and the tutorial has been seen.
 */
#include "matchmaking/tournament/TournamentReminders.h"

#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "store/notifications/GameNotifications.h"
#include "tools/time/TimeManager.h"

namespace matchmaking {

void RemindUntil(store::PushNotificationIdentifier reminder, protocol::DateTime deadline) {
    store::PushNotificationEntry* entry = store::GameNotifications::Instance()->Entry(reminder);
    if (entry && shell::GameConfig::GodBoxConfig().HasSeenLastFTUE()) {
        // Takes a span, not a date: a deadline 36 hours away passes 36 hours.
        entry->PushTwiceADay(deadline - tools::Now());
    }
}

}  // namespace matchmaking
