#pragma once

#include "protocol/json/Json.h"

namespace player {

/// The first three index the wallet. `eCount` also stands for real money in prices.
enum class ECurrencyType { eSoft = 0, eHard = 1, eEnergy = 2, eCount = 3 };
DESCRIBE_ENUM(ECurrencyType, eSoft, eHard, eEnergy, eCount)

}  // namespace player
