#include "shell/home/HomeScreenSceneController.h"

#include "building/dojo/HomeScreenDojoButton.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/CatalogRewards.h"
#include "player/compensation/CompensationSceneModel.h"
#include "player/compensation/VZCompensationChecker.h"
#include "player/progress/VZProfile.h"
#include "player/rewards/VZDailyRankingRewardChecker.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/narrative/NarrativeManager.h"
#include "shell/audio/AudioManager.h"
#include "social/presence/PhotonChatManager.h"
#include "store/rate_us/RateUsManager.h"
#include "store/starter_pack/StarterPackSceneController.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/events/EventsManager.h"
#include "tools/routines/AnimatorExtension.h"
#include "tools/scenes/TransitionManager.h"

namespace shell {
namespace {

using Compensations = player::VZCompensationChecker::Bundles;
using tools::GameEvents;

struct LastSeen {
    bool wasMainAccessScene = true;
};

/// Grants the bundles that give the player anything new, and returns those.
Compensations GrantCompensations(Compensations bundles) {
    Compensations granted;
    for (auto& bundle : bundles) {
        if (bundle.HasOnlyClaimedStaffReward(true)) {
            continue;
        }
        player::GrantWhatCanBeGranted(bundle);
        if (bundle.Count() > 0) {
            granted.push_back(std::move(bundle));
        }
    }
    return granted;
}

}  // namespace

bool HomeScreenSceneController::LastSeenWasMainAccessScene() {
    return engine::PerRun<LastSeen>().wasMainAccessScene;
}

void HomeScreenSceneController::SetLastSeenWasMainAccessScene(bool seen) {
    engine::PerRun<LastSeen>().wasMainAccessScene = seen;
}

engine::Routine HomeScreenSceneController::InitializeScene() {
    tools::SceneFlowHandler::OnSceneClosing.Subscribe(
        this, [this](const tools::ManagedScene& scene) { _lastClosed = scene.Identifier; });
    tools::DisconnectionHandler::SetBlockPopup(false);
    tools::TransitionManager::SetEnableBackButton(true);
    SetLastSeenWasMainAccessScene(true);
    ShowDojos();
    _mainAccesEnter->SetSpeed(0);

    _dailyRankingRewardChecker->CheckForDailyRankingReward();
    co_await engine::Until([this] { return _dailyRankingRewardChecker->IsFinished(); });
    co_await CollectCompensation();

    StartCoroutine(player::PlayerProfile::Instance()->InitEnergy());
    social::PhotonChatManager::Instance()->SendLastValidStatus();
    player::VZProfile::Instance()->isAfterSplashScreen = true;
}

void HomeScreenSceneController::ShowDojos() {
    const player::StaffDojo dojo = player::VZProfile::Instance()->CurrentDojo();
    auto* missions = progression::MissionsManager::Instance();
    missions->InitializeMissionSet(dojo);

    const bool bothOpen = missions->FirstChapterOnBothDojosComplete();
    _atSorelDo = dojo != player::StaffDojo::VantorZel;
    _vantorBtn->SetLocked(_atSorelDo && !bothOpen);
    _sorelBtn->SetLocked(!_atSorelDo && !bothOpen);
    emit dojoChanged();
}

engine::Routine HomeScreenSceneController::CollectCompensation() {
    // The backend hands a compensation out once, so it is granted even if this screen has gone by then.
    const engine::Pending<Compensations> answer;
    player::VZCompensationChecker::CheckForCompensation(
        [answer](const Compensations& bundles) { answer.Resolve(GrantCompensations(bundles)); },
        [answer] { answer.Resolve(); });

    player::CompensationSceneModel model;
    model.compensationRewards = co_await answer;
    if (model.compensationRewards.empty()) {
        OnCompensationClosed();
        co_return;
    }
    model.OnCompensationScreenClose = engine::Guard(this, [this] { OnCompensationClosed(); });
    tools::OpenPopup(tools::SceneIdentifier::PreOrderCompensationScreen, model,
                     {.useTransitionOverlay = true, .queueOnWorking = true});
}

void HomeScreenSceneController::OnCompensationClosed() {
    tools::CallEvent(GameEvents::OnMainAccessSceneEnter);
    _mainAccesEnter->SetSpeed(1);
    StartCoroutine(tools::AnimatorExtension::WaitForAnimationEnd(_mainAccesEnter, "SelectStudentIn", [this] {
        _entranceOver = true;
        tools::CallEvent(GameEvents::OnMainAccessSceneDisplayed);
    }));
    _dailyRankingRewardChecker->TryToOpenDailyRankingRewardsScreen(engine::Guard(this, [this] { CheckForPopUps(); }));
}

void HomeScreenSceneController::CheckForPopUps() {
    // A season pass that is not due may open the daily calendar, which does not keep the rating prompt away.
    if (!store::StarterPackSceneController::CheckForStarterPack(true) &&
        !progression::DailyRewardManager::Instance()->TryToDisplaySeasonPass(false)) {
        store::RateUsManager::CheckForRateUsPopUp();
    }
}

void HomeScreenSceneController::PostInitialization() {
    AudioManager::Instance()->EnsureMusic(_atSorelDo ? AudioID::SorelDoAmbient : AudioID::VantorZelAmbient);
}

void HomeScreenSceneController::OnFocusEnter() {
    tools::CallEvent(GameEvents::OnMainAccessSceneFocused);
    if (IsShownAgain()) tools::CallEvent(GameEvents::OnMainAccessSceneDisplayed);
    _fightAnimator->Play("MainAccessFightImageIdle");
    _storeAnimator->Play("MainAccessItemStoreImageIdle");
}

// Home is in front of the player again once a screen that stood over it has gone. A story line or a tutorial box
// leaves home in sight, so neither its closing nor one that is on its way counts: a box that waits for home would
// otherwise bring itself back.
bool HomeScreenSceneController::IsShownAgain() const {
    using tools::SceneIdentifier;
    const bool story = _lastClosed == protocol::EnumName(SceneIdentifier::GodBoxScene) ||
                       _lastClosed == protocol::EnumName(SceneIdentifier::NarrativeScene);
    return _entranceOver && !story && !progression::NarrativeManager::Instance()->IsShowingNarrative();
}

}  // namespace shell
