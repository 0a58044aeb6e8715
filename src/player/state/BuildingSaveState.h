/*
 * Describes a building's floors, expansion job and area upgrades as plain data, and derives its
 * key from its id.
 */
#pragma once

#include <map>
#include <string>

#include "building/layout/BuildingCustomizableArea.h"
#include "protocol/json/Json.h"
#include "protocol/time/DateTime.h"

namespace player {

/// The saved state of one dojo building.
struct BuildingSaveState {
    static constexpr const char* BUILDING_ID_PATTERN = "BSS.{0}";

    std::string BuildingID;
    int LevelAmount = 0;  ///< Floors above the ground floor.
    bool RoomExpansionAvailable = false;
    bool RoomExpansionRunning = false;
    protocol::DateTime JobStartTime;
    std::map<building::BuildingCustomizableArea, int> Upgrades;

    // For the id "Main" this gives "BSS.Main". Changing the pattern would change the key of every
    // building.
    static std::string KeyOf(const std::string& buildingID) { return fmt::format(BUILDING_ID_PATTERN, buildingID); }
    std::string CompleteBuildingID() const { return KeyOf(BuildingID); }
};
// Code that walks the description sees just the members listed here, so a new field must be added
// to the list too.
BOOST_DESCRIBE_STRUCT(BuildingSaveState, (),
                      (BuildingID, LevelAmount, RoomExpansionAvailable, RoomExpansionRunning, JobStartTime, Upgrades))

}  // namespace player
