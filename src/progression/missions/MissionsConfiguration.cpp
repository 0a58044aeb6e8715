/*
 * Searches a chapter's missions in order by missionID; the pointer it returns refers into the
 * Missions vector.
 */
#include "progression/missions/MissionsConfiguration.h"

#include <algorithm>

namespace progression {

const MissionData* MissionSetData::FindMission(const std::string& missionID) const {
    const auto found = std::ranges::find(Missions, missionID, &MissionData::missionID);
    return found == Missions.end() ? nullptr : &*found;
}

}  // namespace progression
