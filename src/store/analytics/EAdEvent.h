#pragma once

#include "protocol/json/Json.h"

namespace store {

/// The placement that asked for an advert. `None` and `Debug` are never reported.
NAMED_ENUM(EAdEvent, None = 0, fightsReward = 1, adsRoom = 10, qteAd = 20, Debug = 1000)

}  // namespace store
