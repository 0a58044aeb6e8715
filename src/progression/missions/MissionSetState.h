#pragma once

#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace progression {

/// The saved progress of one mission.
struct MissionState {
    enum class State { NotDone = 0, Completed = 1, Claimed = 2 };

    /// The identity of the mission's requirement, not its "missionID".
    std::string ID;
    State CurrentState = State::NotDone;

    bool NotDone() const { return CurrentState == State::NotDone; }
    bool Completed() const { return CurrentState == State::Completed; }
    bool Claimed() const { return CurrentState == State::Claimed; }

    void SetCompleted() {
        if (!Claimed()) CurrentState = State::Completed;
    }
    void SetClaimed(bool forceClaimed = false) {
        if (forceClaimed || Completed()) CurrentState = State::Claimed;
    }
};
BOOST_DESCRIBE_STRUCT(MissionState, (), (ID, CurrentState))

/// The saved progress of one chapter.
struct MissionSetState {
    enum class State { UnStarted = 0, InProgress = 1, WaitingForClaim = 2, Completed = 3 };

    std::string ID;
    State CurrentState = State::UnStarted;
    bool ShouldShowMissionUnlockedScreen = false;
    std::vector<MissionState> MissionStates;

    /// Null for a mission that no check has met yet.
    MissionState* Find(const std::string& requirementID);
    const MissionState* Find(const std::string& requirementID) const;
    MissionState& FindOrAdd(const std::string& requirementID);
    int CountOf(MissionState::State state) const;
};
BOOST_DESCRIBE_STRUCT(MissionSetState, (), (ID, CurrentState, ShouldShowMissionUnlockedScreen, MissionStates))

}  // namespace progression
