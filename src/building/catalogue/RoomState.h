#pragma once

#include "protocol/json/Json.h"

namespace building {

/// What a room is doing. Saved games hold the numbers.
NAMED_ENUM(RoomState,
           Inactive = 0,  ///< An empty slot: it can only be built on.
           Blocked = 1,   ///< Reserved; no room enters it.
           Constructing = 2, Working = 3,
           Full = 4,  ///< Every student holds the level's production cap.
           Upgrading = 5,
           Upgraded = 6,  ///< The upgrade is done and waits to be claimed.
           Idle = 7,
           AdsCoolingDown = 8  ///< The period's adverts are used up.
)

}  // namespace building
