/*
 * Starts the social network once the backend data is there, and handles login, logout and the
 * profile picture. A login found at the start and one made by the player both lead to
 * RequestPicture, but only the second also links the account and by itself makes the picture the
 * avatar. One flag carries that difference into DownloadPicture. Listeners learn of the results
 * through OnLoginChange and OnProfilePicLoaded.
 */
#include "social/sign_in/FacebookManager.h"

#include "platform/device/Device.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "shell/startup/SplashLoader.h"
#include "social/avatar/AvatarConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/Links.h"

namespace social {
namespace {

platform::SocialNetwork& Network() {
    return platform::SocialNetwork::Instance();
}

// Only logs. Despite the name, true means that the game is shown.
void OnHideGame(bool isGameShown) {
    spdlog::info("Game Shown: {}", isGameShown ? "True" : "False");
}

}  // namespace

void FacebookManager::Awake() {
    shell::SplashLoader::OnBackendDataLoaded.Subscribe(this, [this] {
        // A network that is already initialized skips Init and goes straight on.
        Network().IsInitialized() ? OnInitialized()
                                  : Network().Init(engine::Guard(this, [this] { OnInitialized(); }), OnHideGame);
    });
}

void FacebookManager::OnInitialized() {
    // The callback of Init carries no result, so success is checked here.
    if (!Network().IsInitialized()) {
        spdlog::error("Failed to Initialize the Facebook SDK");
        return;
    }
    Network().ActivateApp();
    if (IsLoggedIn()) {
        _changeAvatarToFacebookPictureAfterLogin = false;  // The player may have chosen another since.
        RequestPicture();
    }
    // Raised with or without a login, so that listeners get a first state.
    OnLoginChange();
}

bool FacebookManager::IsLoggedIn() const {
    return Network().CurrentLogin().has_value();
}

std::string FacebookManager::LoginTextLocalized() {
    return tools::Text("Settings.FacebookLogin");
}

std::string FacebookManager::LogoutTextLocalized() {
    return tools::Text("Settings.FacebookLogout");
}

void FacebookManager::OnLoginClick(std::function<void()> onLoginAction, std::function<void()> onLoginCancelledAction) {
    // The outcome is decided by CurrentLogin and not by the error text: with an error and a login
    // both present, the error is logged and the success path runs.
    Network().LogIn(this, _permissions, [=, this](const std::string& error) {
        if (!error.empty()) spdlog::info("Can't log in, Error: {}", error);
        if (const auto login = Network().CurrentLogin()) {
            OnLoggedIn(*login);
            // Runs after the picture request and the link have been started, but before
            // OnLoginChange reaches the other listeners.
            player::RunIfSet(onLoginAction);
            OnLoginChange();
        } else {
            spdlog::warn("User cancelled login");
            player::RunIfSet(onLoginCancelledAction);
        }
        OnHideGame(true);
    });
}

void FacebookManager::OnLoggedIn(const platform::SocialLogin& login) {
    spdlog::info("Social login of {} with {}", login.userId, fmt::join(login.permissions, ", "));
    tools::CallEvent(tools::GameEvents::OnFacebookLogin);
    RequestPicture();
    player::PlayFabManager::Instance()->FacebookLink(login.accessToken, {});
}

// Needs a current login, because the user id is read from it without a check; both callers have
// made sure of one.
void FacebookManager::RequestPicture() {
    _pictureDownload.Stop();
    // The old picture goes at once, so PlayerProfileAvatar is empty until the new one has arrived.
    _playerProfileAvatar.reset();
    _pictureDownload = StartCoroutine(DownloadPicture(Network().CurrentLogin()->userId));
}

engine::Routine FacebookManager::DownloadPicture(std::string userId) {
    const engine::Pending<std::optional<protocol::Json>> answer;
    // With user 42 and the default size this asks for
    // /42/picture?redirect=false&height=256&width=256. Without the redirect the answer is JSON,
    // and the picture's address is in it.
    Network().Get(fmt::format("/{0}/picture?redirect=false&height={1}&width={1}", userId, _profileImgSize),
                  answer.Resolver());
    co_await answer;
    if (answer.Result()) {
        _playerProfileAvatar =
            co_await LoadAvatarPicture(answer.Result()->value(protocol::Json::json_pointer("/data/url"), ""));
    }
    // Reads the flag and sets it back to true even if the download failed, so a false set at the
    // start counts for one finished download only.
    const bool changeAvatar = std::exchange(_changeAvatarToFacebookPictureAfterLogin, true);
    // Without a picture the avatar stays as it is and no event is raised.
    if (!_playerProfileAvatar) co_return;
    if (changeAvatar) player::VZProfile::Instance()->ChangeAvatar(AvatarConfig::FBAVATARID);
    OnProfilePicLoaded();
}

void FacebookManager::Logout() {
    _pictureDownload.Stop();
    // A download stopped above may not have reached its own reset of the flag, and the next login
    // must change the avatar.
    _changeAvatarToFacebookPictureAfterLogin = true;
    Network().LogOut();
    OnLoginChange();
    // Comes last and isn't waited for: OnLoginChange has been raised before the backend answers.
    player::PlayFabManager::Instance()->FacebookUnlink([] { spdlog::info("The social account is unlinked"); });
}

void FacebookManager::OnFacebookLike() {
    const auto open = [this] { tools::OpenLink(GetFacebookURLByPlatform()); };
    // After a login the page opens through `open` as the success action; a cancelled login opens
    // nothing.
    IsLoggedIn() ? open() : OnLoginClick(open, {});
}

std::string FacebookManager::GetFacebookURLByPlatform() const {
    return (FacebookAppChecker::IsFacebookAppInstalled() ? _facebookLikeAndroid : _facebookLikeWebsite).toStdString();
}

void FacebookManager::SendCustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    Network().LogAppEvent(name, parameters);
}

void FacebookManager::OnAppGameRequest(const std::string& message, const std::string& title,
                                       std::function<void(bool)> callback) {
    Network().AppRequest(message, title, "app_non_users", std::move(callback));
}

bool FacebookAppChecker::IsFacebookAppInstalled() {
    constexpr const char* kPackage = "com.facebook.katana";
    spdlog::info(" ******** IsAppInstalled > checking bundleID {}", kPackage);
    return platform::SocialNetwork::IsAppInstalled(kPackage);
}

}  // namespace social
