#pragma once

#include "engine/routines/Routine.h"

class QObject;

namespace building {

/// Once the opening `screen` is up, offers a way to get more soft currency, and runs `onClosed` afterwards.
engine::Routine OfferCoins(const QObject* screen, std::function<void()> onClosed);

}  // namespace building
