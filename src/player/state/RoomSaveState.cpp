/*
 * Derives a room's key and its cycle total on demand; the total covers only students still in
 * currentStaff, 0 for none.
 */
#include "player/state/RoomSaveState.h"

#include <fmt/format.h>

namespace player {

std::string RoomSaveState::KeyOf(const std::string& buildingID, const std::string& roomID) {
    return fmt::format(ROOM_ID_PATTERN, buildingID, roomID);
}

int RoomSaveState::totalCyclesRuned() const {
    int total = 0;
    for (const RoomStaffState& staff : currentStaff) total += staff.cyclesRuned;
    return total;
}

}  // namespace player
