#pragma once

#include "protocol/json/Json.h"

namespace progression {

/// How a day stands on the calendar or the season pass. Only a season's day can be lost.
NAMED_ENUM(DailyRewardItemState, Lost = 0, Claimed = 1, Current = 2, Pending = 3)

}  // namespace progression
