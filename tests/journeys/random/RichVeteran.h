#pragma once

#include "building/catalogue/RoomType.h"
#include "support/Driver.h"

namespace journeys {

/// Makes every mission of the running chapter ready to be claimed.
void MeetTheMissions();
/// Puts a room into the first dojo, in which that student has something to collect.
void FillARoom(int place, building::RoomType type, const std::string& student);

/// A veteran at home who can afford anything, and has students, skins and cards that are ready to level up.
void StartAsRichVeteran(support::Driver& game);

}  // namespace journeys
