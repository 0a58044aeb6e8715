/*
 * Runs the social screen: it wires the tabs, shows the panel of the chosen one and starts the
 * loads. A tab reports to OnToggle, which goes through EnableTab, so one panel replaces another. A
 * Facebook login enters by the button's event instead and lands on the friends tab with a reload.
 * OnExit takes back the subscription made in InitializeScene.
 */
#include "social/screen/SocialScreenController.h"

#include "fight/config/FightingModes.h"
#include "progression/collection/CollectionFilter.h"
#include "shell/config/GameConfig.h"
#include "social/sign_in/FacebookManager.h"
#include "tools/scenes/TransitionManager.h"

namespace social {

engine::Routine SocialScreenController::InitializeScene() {
    _friendsController->SetupFriendsTab();
    for (auto* tab : engine::FindAllInChildren<progression::CollectionFilter>(_socialScreenTabs)) {
        const auto id = static_cast<SocialTabID>(tab->collectionIndex);
        // The daily ranking tab stays hidden while the config has that mode off; the other tabs
        // are set active.
        tab->SetActive(id != SocialTabID::DailyRanking || shell::GameConfig::FightingModes().DailyRanking.isEnabled);
        // The tab gets its callback before Friends, the tab the screen starts on, is turned on
        // below.
        tab->Init([this](bool isOn, int index) { OnToggle(isOn, index); });
        if (id == SocialTabID::Friends) tab->OnToggle(true);
    }
    _facebookButton->OnLoginSuccessEvent.Subscribe(this, [this] { OnFriendsTab(true); });
    // Nothing is awaited here, but the co_return is what makes this function a coroutine.
    co_return;
}

void SocialScreenController::OnExit() {
    _facebookButton->OnLoginSuccessEvent.Unsubscribe(this);
    _friendsController->OnClose();
}

// The tab that goes off is ignored, since EnableTab hides its panel when the other one comes on.
// Index 2, for example, is DailyRanking, while index 3 matches no case, logs an error and leaves
// the panels as they are.
void SocialScreenController::OnToggle(bool isOn, int index) {
    if (!isOn) return;
    switch (static_cast<SocialTabID>(index)) {
        case SocialTabID::Friends: return OnFriendsTab(false);
        case SocialTabID::Leaderboard:
            EnableTab(SocialTabID::Leaderboard);
            StartCoroutine(_leaderboardController->LoadLeaderboard(false, 0));
            return;
        case SocialTabID::DailyRanking:
            EnableTab(SocialTabID::DailyRanking);
            // Ends a load still running from an earlier switch, so that two of them don't fill the
            // list together.
            _dailyRankingLoad.Stop();
            _dailyRankingLoad = StartCoroutine(_dailyRankingController->LoadDailyRanking(0));
            return;
    }
    spdlog::error("Not valid toggle index: {}", index);
}

void SocialScreenController::OnFriendsTab(bool facebookLogin) {
    constexpr float kReloadDelay = 0.3f;
    EnableTab(SocialTabID::Friends);
    _facebookButton->SetActive(!FacebookManager::Instance()->IsLoggedIn());
    // A plain switch to this tab doesn't reload from here; only a fresh login does.
    if (facebookLogin) _friendsController->LoadFriends(kReloadDelay);
}

// Compares one id with all three tabs, so exactly one of the panels is set active. A new tab needs
// its line here.
void SocialScreenController::EnableTab(SocialTabID id) {
    _friendsController->SetActive(id == SocialTabID::Friends);
    _leaderboardController->SetActive(id == SocialTabID::Leaderboard);
    _dailyRankingController->SetActive(id == SocialTabID::DailyRanking);
}

void SocialScreenController::OpenInviteAFriendPopUp() {
    tools::OpenPopup(tools::SceneIdentifier::InviteFriendPopUp, {}, {.useTransitionOverlay = true});
}

}  // namespace social
