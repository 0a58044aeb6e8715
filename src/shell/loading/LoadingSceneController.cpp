/*
 * Shows the loading progress, reveals what follows it and sends the player's press of play to the
 * place that their progress calls for. Play tests that progress in a fixed order and takes the
 * first branch that fits. Both launch methods raise OnPressPlay before they ask for the new main
 * scene. The flag _playing lets a single press through until a download callback gives it back.
 */
#include "shell/loading/LoadingSceneController.h"

#include "engine/assets/Texts.h"
#include "engine/tweens/Tween.h"
#include "fight/config/FTUEGames.h"
#include "fight/match/ChampionshipModel.h"
#include "fight/match/FirstFightEnding.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/staff/StaffConfiguration.h"
#include "progression/missions/MissionsManager.h"
#include "shell/config/GameConfig.h"
#include "social/name/PlayerNamePopUpModel.h"
#include "tools/downloads/UIDownloadHandler.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace shell {
namespace {

constexpr float kFillSeconds = 0.5f;

// Play counts once, so its request must not be dropped while a notice is still opening.
constexpr tools::TransitionOptions kAfterOtherTransitions{.queueOnWorking = true};

}  // namespace

LoadingSceneController* LoadingSceneController::Instance() {
    return engine::FindObjectOfType<LoadingSceneController>(true);
}

void LoadingSceneController::UpdateLoadingSlider(float value) {
    // Ends a fill still under way, so that two tweens do not pull the bar to different values. The
    // label shows the new percentage at once, while the bar takes half a second to reach it.
    engine::Tween::KillAll(_loadingFill);
    engine::TweenProperty(_loadingFill, "value", value, kFillSeconds);
    _loadingLabel->SetText(engine::FormatPercent(value));
}

void LoadingSceneController::FinishedLoading() {
    _afterLoadingObject->setVisible(true);
    _loadingAnimator->SetTrigger("Finished");
}

void LoadingSceneController::Play() {
    // The exchange sets the flag and returns its former value: the first press gets false and goes
    // on, a second gets true and leaves.
    if (std::exchange(_playing, true)) return;
    tools::CallEvent(tools::GameEvents::OnPressPlay);

    if (player::PlayerProfile::Instance()->PlayedFtueScenes() <= 0) {
        LaunchFtueScene();
    } else if (fight::IsTheFirstFightsEndingUntold()) {
        fight::TellTheRestOfTheFirstFightsEnding();
    } else if (!progression::MissionsManager::Instance()->IsInFirstChapter()) {
        // This path can end with the player still on this screen, where a flag left set would make
        // each further press do nothing.
        const auto giveBack = engine::Guard(this, [this] { _playing = false; });
        tools::TransitionManager::Instance()->DownloadHandler()->AskForDownload(
            "RemoteContent", engine::Guard(this, [this] { LaunchMainScene(); }), giveBack, giveBack);
    } else if (player::PlayFabManager::Instance()->DisplayName() == player::PlayFabManager::c_NonLoggedPlayerName()) {
        tools::OpenPopup(tools::SceneIdentifier::PlayerNamePopUp, social::PlayerNamePopUpModel(),
                         kAfterOtherTransitions);
    } else {
        LaunchMainScene();
    }
}

void LoadingSceneController::LaunchMainScene() {
    OnPressPlay.Raise();
    tools::OpenMainScene(tools::SceneIdentifier::MainAccessScene, {}, kAfterOtherTransitions);
}

void LoadingSceneController::LaunchFtueScene() {
    OnPressPlay.Raise();
    matchmaking::MatchmakingManager::Instance()->ForceInitialStudents();
    fight::ChampionshipModel model;
    model.localStaffID = player::StaffConfiguration::c_starterStudent;
    // Needs at least one game in the packaged list, as front() has no defined result on an empty
    // one. Being packaged, the list does not depend on the title data.
    model.remoteStaffID = GameConfig::FTUEGames().Games.front().OpponentStaff;
    tools::OpenMainScene(tools::SceneIdentifier::ChampionshipScene, std::move(model), kAfterOtherTransitions);
}

}  // namespace shell
