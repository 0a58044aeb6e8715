#pragma once

#include "protocol/json/Json.h"

namespace player {

/// The dojo that a student, building, skin, card or chapter belongs to.
enum class StaffDojo { None = 0, VantorZel = 1, SorelDo = 2, Both = 3 };
DESCRIBE_ENUM(StaffDojo, None, VantorZel, SorelDo, Both)

}  // namespace player
