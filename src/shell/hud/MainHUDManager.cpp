/*
 * Turns the shortcut buttons into scene openings and gets those scenes ready ahead of the first
 * click. Awake decides once which of the optional buttons show and, a second later, hands the
 * asset loader a list of scene keys. The click handlers keep no state: they open a pop-up
 * themselves or pass the request on to the VIP or daily reward code.
 */
#include "shell/hud/MainHUDManager.h"

#include "engine/assets/Assets.h"
#include "engine/routines/Routine.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/deck/DeckManagementSceneModel.h"
#include "progression/missions/MissionsManager.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "shell/config/GameConfig.h"
#include "store/analytics/GameplayEvents.h"
#include "store/screen/StoreSceneModel.h"
#include "store/starter_pack/StarterPackSceneModel.h"
#include "store/vip/VIPSubscriptionSceneController.h"
#include "tools/scenes/TransitionManager.h"

namespace shell {
namespace {

// Long enough for the screen below to settle, so that its own first frames are not held up.
constexpr double kSecondsBeforePreparing = 1;

}  // namespace

void MainHUDManager::Awake() {
    AllowReplacement();
    // So that the first opening of each pop-up of the shortcuts and the menu does not wait while its document is
    // compiled.
    engine::InvokeAfter(this, kSecondsBeforePreparing, [this] {
        using tools::SceneIdentifier;
        std::vector<std::string> keys;
        for (const SceneIdentifier scene :
             {SceneIdentifier::StoreScreen, SceneIdentifier::DeckManagerScreen, SceneIdentifier::MissionsScene,
              SceneIdentifier::StudentCollectionScreen, SceneIdentifier::SocialScreen, SceneIdentifier::PlayerProfile,
              SceneIdentifier::Settings}) {
            keys.push_back(protocol::EnumName(scene));
        }
        // The season's screen depends on the running event, so its key cannot stand in the fixed
        // list. Without an event the seven fixed scenes are prepared, with one there are eight.
        // SeasonPass() throws before the title data has arrived, so that must be in place by now.
        if (const auto* season = GameConfig::SeasonPass().TryGetCurrentSeasonPassEvent()) {
            keys.push_back(season->SceneAddress());
        }
        engine::Assets::PrepareTemplates(this, std::move(keys));
    });
    if (_seasonPassBtn) {
        const auto& seasonPass = GameConfig::SeasonPass();
        // All three must hold: the first chapter is over, the VIP switch is on and an event is
        // running.
        _seasonPassBtn->setVisible(!progression::MissionsManager::Instance()->IsInFirstChapter() &&
                                   seasonPass.VIP_enabled && seasonPass.TryGetCurrentSeasonPassEvent());
    }
    if (_starterPackBtn) {
        _starterPackBtn->setVisible(false);  // The offer opens by itself.
    }
}

void MainHUDManager::OpenStore() {
    store::GameplayEvents::StoreButtonPressed("HUDButton");
    tools::OpenPopup(tools::SceneIdentifier::StoreScreen, store::StoreSceneModel());
}

void MainHUDManager::GoToVIP() {
    store::VIPSubscriptionSceneController::GoToSubscription();
}

void MainHUDManager::GoToDeck() {
    tools::OpenPopup(tools::SceneIdentifier::DeckManagerScreen, progression::DeckManagementSceneModel());
}

void MainHUDManager::GoToSeasonPass() {
    progression::DailyRewardManager::Instance()->TryToDisplaySeasonPass(true);
}

void MainHUDManager::DisplayStarterPack(bool studentSelection) {
    store::StarterPackSceneModel model;
    model.SkipToStudentSelection = studentSelection;
    // Waits its turn behind a transition in progress, unlike the store and the deck, which open
    // with the default options.
    tools::OpenPopup(tools::SceneIdentifier::StarterPackScreen, model, {.queueOnWorking = true});
}

}  // namespace shell
