/*
 * Gives each gameplay event its name and parameters and hands it to `AnalyticsManager`. Most
 * methods send at once and keep nothing. The matchmaking wait is the exception: a routine held in
 * per-run state sends its reports over time until it ends or is stopped.
 */
#include "store/analytics/GameplayEvents.h"

#include "engine/core/PerRun.h"
#include "store/analytics/AnalyticsManager.h"
#include "tools/routines/CoroutineRunner.h"

namespace store {
namespace {

struct MatchmakingTracker {
    engine::RoutineHandle routine;
};

void SendGameplay(const std::string& name, const AnalyticsEvent& event = {}) {
    AnalyticsManager::Instance()->SendEventToFirebase(name, event);
}

// The suffix tells the kind of opponent: "fight_start" becomes "fight_start_ai" offline and
// "fight_start_player" otherwise.
void SendFight(const std::string& name, bool offline) {
    SendGameplay(name + (offline ? "_ai" : "_player"));
}

engine::Routine ReportWaiting() {
    int report = 0;
    // Each pause starts when the one before has ended, so the reports fall at 60, 60 + 180 = 240
    // and 240 + 300 = 540 seconds, with the suffixes 01, 02 and 03. The routine then ends by
    // itself.
    for (const float seconds : {60.f, 180.f, 300.f}) {
        co_await engine::RealSeconds(seconds);
        SendGameplay(fmt::format("waiting_time_multiplayer_{:02}", ++report));
    }
}

}  // namespace

void GameplayEvents::FightStartEvent(bool offline) {
    SendFight("fight_start", offline);
}

void GameplayEvents::FightWonEvent(bool offline) {
    SendFight("fight_win", offline);
}

void GameplayEvents::FightLoseEvent(bool offline) {
    SendFight("fight_lose", offline);
}

void GameplayEvents::FightDrawEvent(bool offline) {
    SendFight("fight_draw", offline);
}

void GameplayEvents::FightCanceledEvent() {
    SendGameplay("fight_canceled");
}

void GameplayEvents::MatchmakingCancelledEvent() {
    SendGameplay("match_making_cancelled");
}

void GameplayEvents::MatchedPlayerEvent() {
    SendGameplay("fight_matched_player");
}

void GameplayEvents::MatchedAIEvent() {
    SendGameplay("fight_matched_AI");
}

void GameplayEvents::TrackMatchmakingWaitingTimeEvents() {
    // Stops an earlier wait first, so two routines never report side by side and the new wait
    // counts from 01 again.
    UntrackMatchmakingWaitingTimeEvents();
    engine::PerRun<MatchmakingTracker>().routine = tools::Run(ReportWaiting());
}

void GameplayEvents::UntrackMatchmakingWaitingTimeEvents() {
    // Also reached before the first wait of a run, when the handle is still default-constructed.
    engine::PerRun<MatchmakingTracker>().routine.Stop();
}

void GameplayEvents::MissionClaimedEvent() {
    SendGameplay("mission_claimed");
}

void GameplayEvents::StaffLevelUp(const std::string& staffID) {
    SendGameplay("level_up_student", {{{"staffID", staffID}}});
}

void GameplayEvents::CardLevelUp() {
    SendGameplay("level_up_card");
}

void GameplayEvents::StoreButtonPressed(const std::string& access) {
    SendGameplay("gam_enter_store", {{{"access", access}}});
}

void GameplayEvents::CompensationReceived(const std::string& id) {
    SendGameplay("gam_compensation_received", {{{"id", id}}});
}

void GameplayEvents::CodeClaimed(const std::string& id) {
    SendGameplay("gam_code_claimed", {{{"id", id}}});
}

}  // namespace store
