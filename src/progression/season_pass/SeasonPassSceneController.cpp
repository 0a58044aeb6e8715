/*
 * Puts the current season's content on the screen, or closes the screen once it is set up when
 * there is no season or its template gives no view.
 */
#include "progression/season_pass/SeasonPassSceneController.h"

#include "engine/assets/Assets.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "progression/season_pass/SeasonPassSceneView.h"
#include "shell/config/GameConfig.h"
#include "tools/scenes/TransitionManager.h"

namespace progression {

engine::Routine SeasonPassSceneController::InitializeScene() {
    if (const SeasonPassRewardData* season = shell::GameConfig::SeasonPass().TryGetCurrentSeasonPassEvent()) {
        // The view asks this manager for the days passed while it initializes, so the position is
        // read first.
        DailyRewardManager::Instance()->ReadSeasonPosition();
        if (auto* content = engine::Instantiate<SeasonPassSceneView>(season->SceneAddress(), this)) {
            _hasContent = true;
            content->Initialize(*season);
            if (!Model()->forcedDisplay) content->ShowRecoveryPopUp(true);
        }
    }
    // Raised with or without content, so listeners must not take it as proof that a season is
    // shown.
    OnSeasonPassLoaded();
    co_return;
}

void SeasonPassSceneController::PostInitialization() {
    if (!_hasContent) Close();
}

void SeasonPassSceneController::OnBack() {
    if (!tools::TransitionManager::IsWorking()) SceneController::OnBack();
}

void SeasonPassSceneController::OnExit() {
    DailyRewardManager::Instance()->TryToDisplayDailyRewards();
    OnCloseCallback();
}

}  // namespace progression
