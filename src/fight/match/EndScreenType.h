#pragma once

#include "protocol/json/Json.h"

namespace fight {

/// The result of a fight, seen from the local player's side.
NAMED_ENUM(EndScreenType, Winner, Loser, Draw)

}  // namespace fight
