/*
 * Presents both sides of the coming fight, then opens the fight scene or, after too long an
 * absence, leaves the match. The two ways out share `_left`, so only the first one taken has an
 * effect. `InitializeScene` has to choose the stage first, because `LoadChampionshipScene` passes
 * it on.
 */
#include "matchmaking/versus/VsScreenController.h"

#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "fight/config/FightModeConfig.h"
#include "fight/match/ChampionshipModel.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "shell/audio/AudioManager.h"
#include "tools/scenes/TransitionManager.h"

namespace matchmaking {
namespace {

constexpr double c_longestPause = 10;

std::string StageOfTheMatch() {
    const fight::FightModeConfig* mode = MatchmakingManager::Instance()->SelectedMode();
    // With no mode selected, the stage for ordinary fights is asked for.
    if (std::string stage = player::PublicProfileData::GetFightStage(mode && mode->isEvent()); !stage.empty()) {
        return stage;
    }
    spdlog::warn("Fight Stage returned as null!! Using default stage...");
    // Falls back on the stage of the player's current dojo.
    return player::PublicProfileData::ToFightStageID(protocol::EnumName(player::VZProfile::Instance()->CurrentDojo()));
}

}  // namespace

engine::Routine VsScreenController::InitializeScene() {
    auto* match = MatchmakingManager::Instance();
    const VsScreenModel& model = *Model();
    _selectedStageID = QString::fromStdString(StageOfTheMatch());
    // Announced before the waits below, so the view has its stage while the sides are still being
    // set up.
    emit changed();
    co_await _localSide->Setup(model.LocalStudent, match->GetBasicPlayerData(true), model.LocalTrophy,
                               model.LocalTrophyAmount);
    co_await _remoteSide->Setup(model.RemoteStudent, match->GetBasicPlayerData(false), model.RemoteTrophy,
                                model.RemoteTrophyAmount);
}

void VsScreenController::PlayVSSFX() {
    constexpr float duckedVolume = 0.5f;
    constexpr float fadeSeconds = 3;
    shell::PlaySFX(shell::AudioID::sVsScreen);
    shell::AudioManager::Instance()->FadeMusicVolume(duckedVolume, fadeSeconds);
}

void VsScreenController::LoadChampionshipScene() {
    const auto* match = MatchmakingManager::Instance();
    // `_left` also stops a second call from opening the scene twice.
    if (_left || match->s_disconnectionAlreadyHandled || match->OpponentDisconnected() || match->SelfDisconnected()) {
        return;
    }
    fight::ChampionshipModel fight;
    fight.localStaffID = Model()->LocalStudent->id;
    // The opponent's student may be null and then gives an empty id; the local one is read
    // unchecked and must be set.
    fight.remoteStaffID = Model()->RemoteStudent ? Model()->RemoteStudent->id : "";
    fight.fightStage = _selectedStageID.toStdString();
    // Set before the scene is queued, so a pause in the meantime can't leave the match as well.
    _left = true;
    tools::OpenMainScene(tools::SceneIdentifier::ChampionshipScene, std::move(fight), {.queueOnWorking = true});
}

void VsScreenController::OnApplicationPause(bool paused) {
    if (paused) {
        _pauseStart = engine::Time::RealTime();
        return;
    }
    auto* match = MatchmakingManager::Instance();
    // Against the AI only the length of the absence counts: 12 forfeits, exactly 10 doesn't.
    // Otherwise `PlayingOffline` decides, however short the pause was.
    const bool forfeited =
        match->PlayingAgainstAI() ? engine::Time::RealTime() - _pauseStart > c_longestPause : match->PlayingOffline();
    // The exchange runs only after a forfeit, so a harmless return leaves `_left` unset.
    if (forfeited && !std::exchange(_left, true)) {
        match->LeaveRoomAndGoToBuilding();
    }
}

}  // namespace matchmaking
