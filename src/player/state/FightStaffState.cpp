/*
 * Copies the three fields shared with opponents from a full StaffState.
 */
#include "player/state/FightStaffState.h"

#include "player/staff/StaffState.h"

namespace player {

FightStaffState::FightStaffState(const StaffState& staff)
    : FightStaffState(staff.id, staff.level, staff.selectedSkinID) {}

}  // namespace player
