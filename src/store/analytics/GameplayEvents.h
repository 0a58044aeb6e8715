#pragma once

#include <string>

namespace store {

/// The analytics events of fights, progress and navigation.
class GameplayEvents {
public:
    static void FightStartEvent(bool offline);
    static void FightWonEvent(bool offline);
    static void FightLoseEvent(bool offline);
    static void FightDrawEvent(bool offline);
    static void FightCanceledEvent();

    static void MatchmakingCancelledEvent();
    static void MatchedPlayerEvent();
    static void MatchedAIEvent();
    /// Reports a wait for an opponent after one, four and nine minutes, until it is untracked.
    static void TrackMatchmakingWaitingTimeEvents();
    static void UntrackMatchmakingWaitingTimeEvents();

    static void MissionClaimedEvent();
    static void StaffLevelUp(const std::string& staffID);
    static void CardLevelUp();

    /// `access` names the control that opened the store.
    static void StoreButtonPressed(const std::string& access);
    static void CompensationReceived(const std::string& id);
    static void CodeClaimed(const std::string& id);
};

}  // namespace store
