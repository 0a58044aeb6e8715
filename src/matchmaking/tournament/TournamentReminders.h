#pragma once

#include "protocol/time/DateTime.h"
#include "store/notifications/PushNotificationIdentifier.h"

namespace matchmaking {

/// Schedules the reminder every twelve hours up to `deadline`. A player who is still in the tutorial gets none.
void RemindUntil(store::PushNotificationIdentifier reminder, protocol::DateTime deadline);

}  // namespace matchmaking
