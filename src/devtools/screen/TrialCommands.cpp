/*
 * Sets off single screens and services directly: popups, adverts, notifications, a mini-game, a
 * challenge and a test fight. Commands that take a name from the field do nothing when it is
 * empty, and the others bring their own test data. The disconnection trial is the only one that
 * runs in stages, through routines in which each report of a loss carries the callback for the
 * next stage.
 */
#include "devtools/screen/DebugScreenController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texts.h"
#include "fight/config/FightModeConfig.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "matchmaking/menu/FightingMenuSceneModel.h"
#include "matchmaking/minigame/QTESceneModel.h"
#include "player/backend/PlayFabManager.h"
#include "player/state/RoomSaveState.h"
#include "progression/rewards/RewardsBundle.h"
#include "shell/sequencer/EventSequencer.h"
#include "social/presence/PhotonChatManager.h"
#include "store/ads/AdManager.h"
#include "store/notifications/GameNotifications.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/routines/CoroutineRunner.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace devtools {
namespace {

constexpr double kReconnectSeconds = 3;
constexpr int kPushDelaySeconds = 20;
constexpr int kAdvertCoins = 100;

engine::Routine ReconnectSuccess() {
    co_await engine::RealSeconds(kReconnectSeconds);
    tools::DisconnectionHandler::ConnectionRestablished();
}

// The middle stage of the disconnection trial. TestDisconnectPopup reports a loss whose callback
// runs this; three seconds later the loss is reported again, and the callback of that report runs
// ReconnectSuccess, which restores the connection after three more seconds. So the first attempt
// fails and the second works.
engine::Routine ReconnectFailure() {
    co_await engine::RealSeconds(kReconnectSeconds);
    tools::DisconnectionHandler::ConnectionLost([] { tools::Run(ReconnectSuccess()); });
}

// The fields not named here keep the defaults of Reward.
progression::Reward Coins(int amount) {
    return {.Type = progression::RewardType::SoftCurrency, .Qty = amount};
}

}  // namespace

void DebugScreenController::SelectLanguage() {
    if (Input().empty()) return;
    engine::Texts::SetLanguage(Input());
    Close();
}

void DebugScreenController::TriggerEventSequence() {
    if (Input().empty()) return;
    shell::EventSequencer::Instance()->ExecuteSequence(Input());
    Close();
}

void DebugScreenController::TestRewardScreen() {
    Coins(1).DisplayReward();
    Close();
}

void DebugScreenController::TestPushNotifications() {
    for (const auto identifier : protocol::EnumValues<store::PushNotificationIdentifier>()) {
        // Identifiers without an entry are passed over.
        if (auto* entry = store::GameNotifications::Instance()->Entry(identifier)) entry->DebugPush(kPushDelaySeconds);
    }
    Close();
}

void DebugScreenController::TestQTE() {
    if (Input().empty()) return;
    // Checked up front, so that a mistyped name leaves the current scene in place.
    if (!engine::Assets::Has(engine::AssetKind::Template, Input()))
        return spdlog::warn("There is no mini-game {}", Input());
    matchmaking::QTESceneModel model;
    model.Address = Input();
    model.rss = std::make_shared<player::RoomSaveState>();
    tools::OpenMainScene(tools::SceneIdentifier::QTEScene_CardGenerator, model);
}

void DebugScreenController::TestForceUpdate() {
    Close();
    player::PlayFabManager::DisplayForceUpdate("Test Version");
}

void DebugScreenController::TestDisconnectPopup() {
    // The callback captures nothing of the controller, so it does not depend on the screen that is
    // closed next.
    tools::DisconnectionHandler::ConnectionLost([] { tools::Run(ReconnectFailure()); });
    Close();
}

void DebugScreenController::TestVSFight() {
    // Static because the model below stores only its address, which must stay valid after this
    // method returns.
    static const fight::FightModeConfig mode{.fightMode = fight::FightModeType::FriendFight,
                                             .imgAddress = "Practice",
                                             .nameKey = "VS",
                                             .searchTimeout = -1,
                                             .staffFilter = {.dojoFilter = player::StaffDojo::Both}};
    matchmaking::MatchmakingManager::Instance()->EnterFriendFight("test_vs_fight", "", true);
    matchmaking::FightingMenuSceneModel model;
    model.preSelectedFightMode = &mode;
    tools::OpenPopup(tools::SceneIdentifier::FightingMenu, model, {.useTransitionOverlay = true});
    Close();
}

void DebugScreenController::SendChallenge() {
    if (Input().empty()) return;
    auto* chat = social::PhotonChatManager::Instance();
    chat->ChangeUserStatusFromOnlineToPlaying();
    chat->waitingResponseOfFriendId = Input();  // So that the decline is obeyed, and restores the presence.
    chat->SendPrivateMessage(Input(), social::PhotonChatManager::ChallengeMessage());
}

void DebugScreenController::ToggleTestingAds(bool isOn) {
    auto* adverts = store::AdManager::Instance();
    // std::exchange stores the new choice and yields the old one, so the switch is kept even when
    // the method returns here. Adverts are requested again only if the choice really changed and
    // the manager preloads at all, and by then the new value is in place.
    if (std::exchange(adverts->useTestingAds, isOn) == isOn || !adverts->PreloadsAds()) return;
    adverts->PreloadAd(true);
    adverts->PreloadAd(false);
}

void DebugScreenController::RequestRewardVideoAd() {
    store::AdManager::Instance()->ShowRewardVideo({{Coins(kAdvertCoins)}}, store::EAdEvent::Debug, true);
    Close();
}

void DebugScreenController::RequestInterstitialVideoAd() {
    store::AdManager::Instance()->ShowInterstitialVideo([] { tools::Toast("Ad Ended"); }, store::EAdEvent::Debug);
    Close();
}

void DebugScreenController::ResetAdCounter() {
    store::AdManager::Instance()->ResetAdsWatched();
    Close();
}

}  // namespace devtools
