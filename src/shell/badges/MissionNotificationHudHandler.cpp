/*
 * Recounts on four mission events, reading the state afresh from the missions manager rather than
 * from the event.
 */
#include "shell/badges/MissionNotificationHudHandler.h"

#include "progression/missions/MissionsManager.h"

namespace shell {

void MissionNotificationHudHandler::Subscribe() {
    using progression::MissionsManager;
    RefreshOn(MissionsManager::OnMissionSetUpdated, MissionsManager::OnMissionCompleted,
              MissionsManager::OnMissionFinished, MissionsManager::OnMissionLoaded);
}

void MissionNotificationHudHandler::Refresh() {
    const auto* missions = progression::MissionsManager::Instance();
    const bool chapterWaits =
        missions->CurrentMissionSetSave().CurrentState == progression::MissionSetState::State::WaitingForClaim;
    // A waiting chapter takes precedence: with three missions ready as well, the badge still says
    // 1.
    UpdateNotification(chapterWaits ? 1 : missions->GetTotalMissionsReadyToClaim());
}

}  // namespace shell
