#pragma once

#include "support/Driver.h"

namespace journeys {

/// Makes every mission of the running chapter ready to be claimed.
void MeetTheMissions();

/// A veteran at home who can afford anything, and has students, skins and cards that are ready to level up.
void StartAsRichVeteran(support::Driver& game);

}  // namespace journeys
