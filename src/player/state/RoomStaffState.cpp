/*
 * Links a working student to its catalogue entry and owned state by id, looking both up on each
 * call instead of keeping pointers.
 */
#include "player/state/RoomStaffState.h"

#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"

namespace player {

RoomStaffState::RoomStaffState(const StaffState& staff) : staffID(staff.id) {
    // Only this constructor marks the student; a default-constructed entry leaves the profile
    // alone.
    VZProfile::Instance()->SetStaffBusy(staffID, true);
}

const StaffData* RoomStaffState::staffData() const {
    return shell::GameConfig::StaffConfig().Staff(staffID);
}

std::shared_ptr<StaffState> RoomStaffState::staffState() const {
    return VZProfile::FindOwnedStaff(staffID);
}

}  // namespace player
