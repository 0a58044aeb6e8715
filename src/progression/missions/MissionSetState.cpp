/*
 * Looks up and counts saved mission states by requirement ID, adding a state the first time one is
 * needed.
 */
#include "progression/missions/MissionSetState.h"

#include <algorithm>
#include <utility>

namespace progression {

const MissionState* MissionSetState::Find(const std::string& requirementID) const {
    const auto found = std::ranges::find(MissionStates, requirementID, &MissionState::ID);
    return found == MissionStates.end() ? nullptr : &*found;
}

// The cast is sound because this object is not const here; the const overload holds the only
// search.
MissionState* MissionSetState::Find(const std::string& requirementID) {
    return const_cast<MissionState*>(std::as_const(*this).Find(requirementID));
}

// Adding may reallocate the vector, so references and pointers from earlier calls must not be kept
// across this one.
MissionState& MissionSetState::FindOrAdd(const std::string& requirementID) {
    if (MissionState* known = Find(requirementID)) return *known;
    return MissionStates.emplace_back(MissionState{.ID = requirementID});
}

int MissionSetState::CountOf(MissionState::State state) const {
    return static_cast<int>(std::ranges::count(MissionStates, state, &MissionState::CurrentState));
}

}  // namespace progression
