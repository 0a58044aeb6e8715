#pragma once

#include "protocol/json/Json.h"

namespace player {

/// The dojo that a student, building, skin, card or chapter belongs to.
NAMED_ENUM(StaffDojo, None = 0, VantorZel = 1, SorelDo = 2, Both = 3)

}  // namespace player
