#pragma once

#include "protocol/json/Json.h"

namespace fight {

/// The colour of a card instance. Move cards come in the three classes; wild cards are always `wild`.
NAMED_ENUM(CardClass, class1, class2, class3, wild)

}  // namespace fight
