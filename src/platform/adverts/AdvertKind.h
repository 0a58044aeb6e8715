#pragma once

#include "protocol/json/Json.h"

namespace platform {

enum class AdvertKind { Rewarded, Interstitial };
DESCRIBE_ENUM(AdvertKind, Rewarded, Interstitial)

}  // namespace platform
