/*
 * Pays the card generator's reward in two stages: the tally only notes whether the bonus was
 * earned, and the continue button then requests the packs. The room is emptied and saved before
 * the request goes out. Whether the packs arrive or fail, the player is sent on to the lobby.
 */
#include "matchmaking/minigame/QTESceneController_CardGenerator.h"

#include <spdlog/spdlog.h>

#include "matchmaking/match/BackToLobby.h"
#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "player/progress/VZProfile.h"
#include "progression/rewards/RewardsBundle.h"
#include "shell/config/GameConfig.h"
#include "tools/scenes/TransitionManager.h"

namespace matchmaking {
namespace {

void RevealPacks(const player::PlayFabManager::Bundles& packs, std::vector<std::string> contexts) {
    // Lowers the overlay that ProcessReward raised, before the packs or the lobby appear.
    tools::TransitionManager::Instance()->DisplayOverlay(false);
    if (packs.empty()) {
        BackToLobby::ToLobby();
        return;
    }
    player::PlayFabManager::DisplayCardPacks(packs, std::move(contexts), BackToLobby::ToLobby);
}

// The packs stay recorded as pending, and the next start recovers them.
void ReportDelayedPacks(const protocol::PlayFabError& error) {
    spdlog::warn("The mini-game's packs could not be fetched: {}", error.Report());
    player::PlayFabManager::ReportDelayedCardPacks("QTE.PacksDelayed", BackToLobby::ToLobby);
}

}  // namespace

void QTESceneController_CardGenerator::DisplayTally(bool win, bool adMultiplier) {
    _bonusEarned = win || adMultiplier;
    ShowTally({}, win, adMultiplier);
}

void QTESceneController_CardGenerator::ProcessReward() {
    // Sets the flag and tests its old value in one step, so a second press cannot request again.
    if (std::exchange(_rewardRequested, true)) {
        return;
    }
    tools::TransitionManager::Instance()->DisplayOverlay(true);

    auto* profile = player::VZProfile::Instance();
    std::vector<std::string> studentIDs;
    // The exchange empties the room's list while the loop walks the old one, so the save below
    // records a room without students.
    for (const player::RoomStaffState& student : std::exchange(Model()->rss->currentStaff, {})) {
        studentIDs.push_back(student.staffID);
        profile->SetStaffBusy(student.staffID, false);
    }
    profile->SaveRoomState(Model()->rss);

    // One context per student, then the bonus ones: two students and a win give two card_generator
    // entries and one qteWin, followed by any subscription packs.
    std::vector<std::string> contexts(studentIDs.size(), "card_generator");
    if (_bonusEarned) {
        contexts.emplace_back("qteWin");
        if (const auto& extras = shell::GameConfig::PlayerConfig().subscriptionConfig) {
            contexts.insert(contexts.end(), extras->AdsCardPacks.begin(), extras->AdsCardPacks.end());
        }
    }
    player::PlayFabManager::RequestCardGacha(
        contexts, std::move(studentIDs), [contexts](const auto& packs) { RevealPacks(packs, contexts); },
        ReportDelayedPacks, true);
}

}  // namespace matchmaking
