/*
 * Names the two kinds of advert that can be loaded and shown.
 */
#pragma once

#include "protocol/json/Json.h"

namespace platform {

NAMED_ENUM(AdvertKind, Rewarded, Interstitial)

}  // namespace platform
