#pragma once

#include <memory>
#include <string>

#include "protocol/json/Json.h"

namespace player {

struct StaffData;
struct StaffState;

/// One student working in a room.
struct RoomStaffState {
    std::string staffID;
    int cyclesRuned = 0;
    int rewardsEarned = 0;

    RoomStaffState() = default;
    /// Puts the student to work, which marks it busy in the profile.
    explicit RoomStaffState(const StaffState& staff);

    /// Null when the catalogue lacks the student.
    const StaffData* staffData() const;
    /// Null when the player does not own the student.
    std::shared_ptr<StaffState> staffState() const;
};
BOOST_DESCRIBE_STRUCT(RoomStaffState, (), (staffID, cyclesRuned, rewardsEarned))

}  // namespace player
