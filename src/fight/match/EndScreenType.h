#pragma once

#include "protocol/json/Json.h"

namespace fight {

/// The result of a fight, seen from the local player's side.
enum class EndScreenType { Winner, Loser, Draw };
DESCRIBE_ENUM(EndScreenType, Winner, Loser, Draw)

}  // namespace fight
