#pragma once

#include "protocol/json/Json.h"

namespace fight {

/// The move of a card. Punch beats Grapple, Kick beats Punch, Grapple beats Kick.
NAMED_ENUM(CardType, Punch, Kick, Grapple, Wild)

}  // namespace fight
