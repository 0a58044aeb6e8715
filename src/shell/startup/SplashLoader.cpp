/*
 * Runs the launch as one chain of coroutines: permission first, then the loading screen, login,
 * server time, version check, saved game, chat, language and social sign-in. Each step is awaited
 * before the next begins, and the slider moves between them. Steps that can fail loop around a
 * retry notice, so the chain goes on only after success. A connection error, listened for from
 * Awake until loading is finished, stops the whole chain and leaves only a notice that quits.
 */
#include "shell/startup/SplashLoader.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Stage.h"
#include "platform/backend/ServerLink.h"
#include "platform/device/Device.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/save/SaveDataManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingSceneController.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "social/presence/PhotonChatManager.h"
#include "social/sign_in/SocialManager.h"
#include "store/analytics/AnalyticsManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace shell {
namespace {

constexpr int kTargetFrameRate = 200;

// The share runs from 0 to 1. It needs the loading screen, so it may be called only after
// OpenLoadingScreen.
void ShowProgress(float share) {
    LoadingSceneController::Instance()->UpdateLoadingSlider(share);
}

engine::Routine TakeServerTime() {
    co_await player::PlayFabManager::Instance()->RequestServerTime(
        [](std::int64_t ticks) { tools::TimeManager::Instance()->SetLocalCopyOfServerTime(ticks); });
}

// Turns a callback into something to wait for: the resolver is handed over as the callback, and
// the routine sleeps until it is called.
engine::Routine SynchroniseLanguage() {
    const engine::Pending ended;
    player::PlayFabManager::Instance()->UpdatePlayFabLanguage(ended.Resolver(true));
    co_await ended;
}

engine::Routine SignInToSocialService() {
    const engine::Pending ended;
    social::SocialManager::Instance()->Init();
    social::SocialManager::Instance()->Login(ended.Resolver(true));
    co_await ended;
}

}  // namespace

void SplashLoader::Awake() {
    // Subscribed before Start launches the chain, so that no request made by it can fail unheard.
    player::PlayFabManager::OnConnectionError.Subscribe(this, &SplashLoader::QuitGameOnDisconnect);
}

void SplashLoader::Start() {
    StartCoroutine(Launch());
}

engine::Routine SplashLoader::Launch() {
    co_await ObtainPermission();
    co_await StartGame();
}

engine::Routine SplashLoader::StartGame() {
    engine::Runtime::Current().SetTargetFrameRate(kTargetFrameRate);
    // The backend client logs in as soon as it is made.
    platform::Device::Instance().RecoverIdentity(
        [](const std::string& identifier) { return platform::ServerLink::Instance().HoldsDevice(identifier); });
    // Comes after the identity is recovered, since the login that this sets off has to use that
    // identity.
    engine::Scenes::InstantiatePersistent("Multiton", engine::Depth::Transition);
    co_await OpenLoadingScreen();

    ShowProgress(0);
    co_await LogIn();
    ShowProgress(0.11f);
    co_await TakeServerTime();
    ShowProgress(0.22f);
    co_await CheckVersion();
    ShowProgress(0.34f);
    co_await LoadSavedGame();

    AudioManager::Instance()->PlayMusic(AudioID::SplashScreen);
    ShowProgress(0.56f);
    // Raised after LoadSavedGame has returned, so listeners may read the saved data, but before
    // the chat, the language and the social sign-in are ready.
    OnBackendDataLoaded.Raise();
    // The chat reconnects by itself, so this wait needs no time-out.
    co_await engine::Until([] { return social::PhotonChatManager::Instance()->IsConnected(); });
    ShowProgress(0.75f);
    co_await SynchroniseLanguage();
    ShowProgress(0.81f);
    co_await SignInToSocialService();

    player::PlayerProfile::Instance()->SetPlayerName(platform::Device::Model());
    ShowProgress(0.9f);
    co_await engine::Seconds(1);
    ShowProgress(1);
    LoadingSceneController::Instance()->FinishedLoading();
    // From here on a lost connection no longer ends in this loader's quit notice.
    player::PlayFabManager::OnConnectionError.Unsubscribe(this);
}

// Starts analytics while the pop-up is still opening, and hides the splash picture only once it
// has opened, so that no empty frame shows between the two.
engine::Routine SplashLoader::OpenLoadingScreen() {
    const engine::RoutineHandle opening = tools::OpenPopup(tools::SceneIdentifier::LoadingScreen);
    store::AnalyticsManager::Instance()->Initialize();
    co_await opening;
    _splashPicture->setVisible(false);
    co_await engine::Seconds(1);
}

// The first login is already under way, so the loop begins by waiting for its outcome. A new login
// is asked for only after a failure and the player's consent.
engine::Routine SplashLoader::LogIn() {
    player::PlayFabManager& backend = *player::PlayFabManager::Instance();
    for (;;) {
        co_await engine::Until([&backend] { return backend.IsInitialized() || backend.HasLoginFailed(); });
        if (backend.IsInitialized()) co_return;
        co_await OfferRetry("StartUp.LoginFailed");
        backend.RetryLogin();
    }
}

engine::Routine SplashLoader::CheckVersion() {
    for (;;) {
        // Made anew for each try, because one that has been resolved stays so and would make the
        // next check look failed.
        const engine::Pending failed;
        co_await player::PlayFabManager::Instance()->CheckForForceUpdate(failed.Resolver(true));
        // The check has ended without calling the resolver, which is what counts as success here.
        if (!failed.IsDone()) co_return;
        co_await OfferRetry("StartUp.LoginFailed");
    }
}

// Tries until the save manager reports the data as loaded; if it already has, nothing is
// requested.
engine::Routine SplashLoader::LoadSavedGame() {
    player::SaveDataManager& saves = *player::SaveDataManager::Instance();
    while (!saves.HasLoaded()) {
        const engine::Pending<std::string> failure;
        // Subscribed before Load, so that a failure reported at once is not missed. It is removed
        // after each try, as the resolver belongs to that try alone.
        saves.OnLoadFailed.Subscribe(this, failure.Resolver());
        saves.Load();
        co_await engine::Until([&] { return saves.HasLoaded() || failure.IsDone(); });
        saves.OnLoadFailed.Unsubscribe(this);

        // Past this line the wait can only have ended through a failure, so its result is there to
        // be read.
        if (saves.HasLoaded()) break;
        // An unavailable service is treated as a lost connection: the call stops all coroutines,
        // this one included, and the retry offer below ends at its first wait without showing a
        // second notice.
        if (failure.Result() == protocol::EnumName(protocol::PlayFabErrorCode::ServiceUnavailable))
            QuitGameOnDisconnect();
        co_await OfferRetry("StartUp.LoadFailed");
    }
}

// Takes the key by value, since a coroutine may outlive the string its caller passed.
engine::Routine SplashLoader::OfferRetry(std::string reasonKey) {
    co_await engine::NextFrame();  // A lost connection has a notice of its own, which ends this routine here.
    const engine::Pending retry;
    MasterPopupSceneModel notice(tools::Text("Common.Attention"), tools::Text(reasonKey), retry.Resolver(true),
                                 engine::Quit);
    notice.OkButtonText = tools::Text("Common.Retry");
    notice.CancelButtonText = tools::Text("Common.Quit");
    notice.pivot = "Mid";
    tools::OpenPopup(tools::SceneIdentifier::SimpleOptionPopUp, std::move(notice), {.queueOnWorking = true});
    co_await retry;
}

// Stopping the coroutines ends Launch and whatever step it was waiting in, so loading cannot go on
// behind the notice. Both answers of the notice quit the game.
void SplashLoader::QuitGameOnDisconnect() {
    player::PlayFabManager::OnConnectionError.Unsubscribe(this);  // One notice, however many requests fail.
    StopAllCoroutines();
    MasterPopupSceneModel notice(tools::Text("Common.Attention"), tools::Text("Message.LostConnection"), engine::Quit,
                                 engine::Quit);
    notice.pivot = "Mid";
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, std::move(notice), {.queueOnWorking = true});
}

}  // namespace shell
