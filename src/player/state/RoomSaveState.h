/*
 * Holds what is stored for a room and the rule for its key, which is computed from the two ids and
 * never stored itself.
 */
#pragma once

#include <string>
#include <vector>

#include "building/catalogue/RoomState.h"
#include "building/catalogue/RoomType.h"
#include "player/state/RoomStaffState.h"
#include "protocol/json/Json.h"
#include "protocol/time/DateTime.h"

namespace player {

/// The saved state of one room slot of a dojo building.
struct RoomSaveState {
    // Building "b1" and room "r2" give "RSS.b1_r2". Changing the pattern changes the key of every
    // room, so entries stored under old keys would no longer be found.
    static constexpr const char* ROOM_ID_PATTERN = "RSS.{0}_{1}";

    std::string BuildingID;
    std::string RoomID;
    building::RoomType Type = building::RoomType::Empty;
    building::RoomType ConstructionType = building::RoomType::Empty;
    int UpgradeLevel = 0;
    protocol::DateTime JobStartingTime;
    building::RoomState CurrentState = building::RoomState::Inactive;
    std::vector<RoomStaffState> currentStaff;
    std::string AssignedSkin = "default";

    static std::string KeyOf(const std::string& buildingID, const std::string& roomID);
    std::string CompleteRoomID() const { return KeyOf(BuildingID, RoomID); }
    int totalCyclesRuned() const;
};
// Code that walks the described members sees only those listed here, so a new field has to be
// added.
BOOST_DESCRIBE_STRUCT(RoomSaveState, (),
                      (BuildingID, RoomID, Type, ConstructionType, UpgradeLevel, JobStartingTime, CurrentState,
                       currentStaff, AssignedSkin))

}  // namespace player
