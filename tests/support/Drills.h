#pragma once

#include <set>

#include "support/Driver.h"

namespace matchmaking {
class QTEStep;
}

namespace support {

/// Performs the mini-game's step that is on screen, without a fault.
void PerformStep(Driver& driver, matchmaking::QTEStep& step);
/// Performs each step of the running mini-game as it comes, except those at the given places.
void PlayDrill(Driver& driver, const std::set<int>& untouched = {});

}  // namespace support
