#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/staff/StaffData.h"

namespace matchmaking {

/// Draws the computer's student: never a special one that the player lacks, and not the player's own unless there is
/// no other. A `dojoFilter` other than `None` must equal the student's dojo; when nobody's does, it is left out.
const player::StaffData& PickComputerStudent(const std::vector<player::StaffData>& catalogue,
                                             player::StaffDojo dojoFilter, const std::string& ownStudentID,
                                             const std::function<bool(const std::string&)>& isOwned);

}  // namespace matchmaking
