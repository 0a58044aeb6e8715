/*
 * Takes the game from login to a usable backend: login, catalogue, title data, then
 * OnBackendReady, each step started by the success of the one before. An error in this chain sets
 * `_hasLoginFailed` and stops it until RetryLogin. The player's profile and the realtime token for
 * rooms and chat are fetched alongside, and their failure does not hold the chain up. Once the
 * saved game has loaded, the narrative, god box and starter pack set-up follows.
 */
#include "player/backend/PlayFabManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/rooms/RoomsClient.h"
#include "player/backend/BackendReply.h"
#include "player/backend/BackendSettings.h"
#include "player/backend/CurrencySync.h"
#include "player/save/SaveDataManager.h"
#include "progression/narrative/NarrativesConfiguration.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "protocol/backend/DataCalls.h"
#include "shell/config/GameConfig.h"
#include "social/presence/PhotonChatManager.h"
#include "store/analytics/AnalyticsManager.h"

namespace player {

PlayFabManager::PlayFabManager() : _currencySync(std::make_unique<CurrencySync>(*this)) {}

// Defined here because the header only declares CurrencySync, and the unique_ptr needs the
// complete type to delete it.
PlayFabManager::~PlayFabManager() = default;

void PlayFabManager::Start() {
    Login();
}

// Compares the ids, not the flag, so a live id equal to the preview id also counts as preview.
bool PlayFabManager::IsPreview() {
    const BackendSettings settings = BackendSettings::Load();
    return settings.TitleId() == settings.PREVIEW_TITLE_ID;
}

void PlayFabManager::OnPlayFabError(const protocol::PlayFabError& error) {
    spdlog::error("PlayFab API error: {0}\n{1}", error.CodeName(), error.Report());
    if (error.IsServiceUnavailable()) OnConnectionError.Raise();
}

// Identifies the player by the device, and an unknown device gets a new account.
void PlayFabManager::Login() {
    const protocol::LoginWithAndroidDeviceIDRequest request{
        .TitleId = BackendSettings::Load().TitleId(),
        .AndroidDevice = platform::Device::Model(),
        .OS = platform::Device::OperatingSystem(),
        .AndroidDeviceId = platform::Device::Instance().UniqueIdentifier(),
        .CreateAccount = true,
    };
    SendRequest(request, std::bind_front(&PlayFabManager::OnLoggedIn, this),
                std::bind_front(&PlayFabManager::FailLogin, this));
}

void PlayFabManager::RetryLogin() {
    // Clearing the flag here makes a second call do nothing while the new attempt is under way.
    if (!std::exchange(_hasLoginFailed, false)) return;
    // A known player id means the login itself succeeded, so the chain resumes at the catalogue,
    // even when it was the title data that failed.
    if (_playerID.empty()) {
        Login();
    } else {
        RequestCatalog();
    }
}

void PlayFabManager::FailLogin(const protocol::PlayFabError& error) {
    // Set before the error is raised, so that a listener of OnConnectionError may call RetryLogin
    // at once.
    _hasLoginFailed = true;
    OnPlayFabError(error);
}

void PlayFabManager::OnLoggedIn(const protocol::LoginResult& login) {
    spdlog::info("Login Success!! PlayFab ID: {}", login.PlayerId);
    _playerID = login.PlayerId;
    // An account without an earlier login was made by this one.
    _isNewAccount = !login.LastLoginTime;
    // The id is in place before OnPlayerID is raised, so listeners can read it.
    platform::Preferences::Instance().SetString(platform::Preferences::c_playerIdKey, _playerID);
    OnPlayerID.Raise();
    store::AnalyticsManager::Instance()->SendEventToAppsFlyer("af_login");

    if (login.LastLoginTime) {
        SendRequest(protocol::GetPlayerProfileRequest{_playerID}, std::bind_front(&PlayFabManager::OnProfile, this),
                    OnPlayFabError);
    } else {
        _displayName = c_NonLoggedPlayerName();
        store::AnalyticsManager::Instance()->SendEventToAppsFlyer("af_complete_registration",
                                                                  {{"af_registration_method", "PlayFab"}});
    }
    AuthenticatePhotonUsingPlayFab([](const protocol::PlayFabError& error) {
        OnPlayFabError(error);
        social::PhotonChatManager::Instance()->OnDisconnected();  // Starts the chat's own attempts.
    });
    RequestCatalog();
}

// The placeholder for a nameless player is shown but not written to the preferences, which keep
// only a chosen name.
void PlayFabManager::OnProfile(const protocol::PlayerProfileView& profile) {
    _displayName = profile.DisplayName.empty() ? c_NonLoggedPlayerName() : profile.DisplayName;
    if (!profile.DisplayName.empty()) {
        platform::Preferences::Instance().SetString(platform::Preferences::c_displayNameKey, profile.DisplayName);
    }
    // Cuts off the frame: "pic::gold" gives "pic". Without a separator, find returns npos and the
    // whole text stays.
    _avatarURL = profile.AvatarUrl.substr(0, profile.AvatarUrl.find(c_avatarURLSeparator));
    _country = profile.CountryCode.value_or("");
}

void PlayFabManager::AuthenticatePhotonUsingPlayFab(ErrorAction onError) {
    const auto authenticate = [this](const protocol::RealtimeToken& token) {
        spdlog::info("Realtime token acquired: authentication complete");
        // The chat needs the new values before it connects.
        TakeRealtimeToken(token);
        social::PhotonChatManager::Instance()->Connect();
    };
    SendRequest(protocol::GetPhotonAuthenticationTokenRequest{BackendSettings::Load().RealtimeApplicationId},
                authenticate, std::move(onError));
}

void PlayFabManager::TakeRealtimeToken(const protocol::RealtimeToken& token) {
    // RenewRealtimeTokenIfOld measures the token's age from this moment.
    _realtimeTokenTime = engine::Clock::UtcNow();
    const platform::AuthValues values{_playerID, token.Token};
    platform::RoomsClient::Instance().SetAuthValues(values);
    social::PhotonChatManager::Instance()->SetAuthValues(values);
}

// `onEnded` is called directly, so it must not be empty. It runs at once when no token was ever
// taken or the current one is under a day old, otherwise after the answer. A renewal hands over
// the new values without calling Connect.
void PlayFabManager::RenewRealtimeTokenIfOld(Action onEnded) {
    constexpr double kRenewAfterDays = 1;
    if (!_realtimeTokenTime || engine::Clock::UtcNow() < _realtimeTokenTime->AddDays(kRenewAfterDays)) {
        onEnded();
        return;
    }
    const auto renewed = [this, onEnded](const protocol::RealtimeToken& token) {
        spdlog::info("Realtime token renewed");
        TakeRealtimeToken(token);
        onEnded();
    };
    const auto failed = [onEnded](const protocol::PlayFabError& error) {
        spdlog::info("The realtime token could not be renewed: {}", error.message);
        onEnded();
    };
    SendRequest(protocol::GetPhotonAuthenticationTokenRequest{BackendSettings::Load().RealtimeApplicationId}, renewed,
                failed);
}

// Comes before the title data because OnSavedGameLoaded searches the catalogue for the starter
// pack.
void PlayFabManager::RequestCatalog() {
    const auto take = [this](const protocol::CatalogResult& answer) {
        _catalog = answer.Catalog;
        RequestTitleData();
    };
    SendRequest(protocol::GetCatalogItemsRequest{}, take, std::bind_front(&PlayFabManager::FailLogin, this));
}

void PlayFabManager::RequestTitleData() {
    const auto take = [this](const protocol::TextTable& answer) {
        spdlog::info("GetTitleData completed");
        try {
            shell::GameConfig::SetTitleData(answer.Data);
        } catch (const protocol::JsonError& error) {
            spdlog::error("The title data cannot be read: {}", error.what());
            // Unreadable title data stops the chain like a failed request, but raises no
            // connection error. The backend stays uninitialized until a retry gets readable data.
            _hasLoginFailed = true;
            return;
        }
        // Subscribed before OnBackendReady is raised, so that a load started by one of its
        // listeners is still noticed.
        SaveDataManager::Instance()->OnLoadSucceeded.Subscribe(this, [this] { OnSavedGameLoaded(); });
        spdlog::info("IsInitialized");
        _isInitialized = true;
        OnBackendReady.Raise();
    };
    SendRequest(protocol::GetTitleDataRequest{shell::GameConfig::TitleDataKeys()}, take,
                std::bind_front(&PlayFabManager::FailLogin, this));
}

void PlayFabManager::OnSavedGameLoaded() {
    shell::GameConfig::NarrativesConfig().SetupTriggersForNarratives();
    shell::GameConfig::GodBoxConfig().SetupTriggersForGodBoxes();
    // The first item with the tag is used; without one, only the starter pack set-up is skipped.
    if (const auto starterPack = std::ranges::find_if(_catalog, IsStarterPack); starterPack != _catalog.end()) {
        InitStarterPackInfo(*starterPack);
    } else {
        spdlog::error("The catalogue has no item tagged StarterPack");
    }
}

}  // namespace player
