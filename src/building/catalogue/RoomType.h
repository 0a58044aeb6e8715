#pragma once

#include "protocol/json/Json.h"

namespace building {

/// What stands in a room slot. Saved games hold the numbers.
NAMED_ENUM(RoomType, Empty = 0, CardGenerator = 1, StaffTrainer = 2, AdsRoom = 3)

}  // namespace building
