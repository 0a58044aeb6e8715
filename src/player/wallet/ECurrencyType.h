#pragma once

#include "protocol/json/Json.h"

namespace player {

/// The first three index the wallet. `eCount` also stands for real money in prices.
NAMED_ENUM(ECurrencyType, eSoft = 0, eHard = 1, eEnergy = 2, eCount = 3)

}  // namespace player
