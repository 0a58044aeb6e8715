/*
 * Keeps the chat connection alive, publishes the player's status and records that of followed
 * friends. One loop services the chat client, and another requests authentication after a
 * disconnection until the chat is connected. `isTryingToConnect` keeps attempts from overlapping.
 * Each new connection republishes the status, once the splash screen is past, and follows all
 * wanted friends again, so requests made while offline are not lost.
 */
#include "social/presence/PhotonChatManager.h"

#include "engine/assets/Assets.h"
#include "platform/chat/ChatClient.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"

namespace social {
namespace {

constexpr double c_serviceDelay = 0.1;
constexpr double kReconnectionDelay = 0.5;
constexpr const char* kChatApplicationId = "vantor-zel-chat";
constexpr const char* kChatVersion = "1";

platform::ChatClient& Chat() {
    return platform::ChatClient::Instance();
}

}  // namespace

void PhotonChatManager::Awake() {
    _userStatusColors = engine::Assets::Read<std::vector<UserStatusColor>>("UserStatusColors");
    Chat().OnConnected.Subscribe(this, &PhotonChatManager::OnConnected);
    Chat().OnDisconnected.Subscribe(this, &PhotonChatManager::OnDisconnected);
    Chat().OnStatusUpdate.Subscribe(this, &PhotonChatManager::OnStatusUpdate);
    Chat().OnPrivateMessage.Subscribe(this, &PhotonChatManager::OnPrivateMessage);
    Chat().OnStateChanged.Subscribe(
        this, [](const std::string& state) { spdlog::info("Photon Chat state changed. Current state: {}", state); });
    Chat().OnDebugText.Subscribe(this, [](const std::string& level, const std::string& text) {
        spdlog::info("Photon Chat DebugReturn. Level: {}. Message: {}", level, text);
    });
}

void PhotonChatManager::SetAuthValues(platform::AuthValues values) {
    Chat().SetAuthValues(std::move(values));
}

bool PhotonChatManager::Connect() {
    // Started once and then left running across reconnections, since its loop has no end.
    if (!_serviceLoop) _serviceLoop = StartCoroutine(ServiceLoop());
    _isConnected = false;
    isTryingToConnect = true;
    const bool started = Chat().Connect(kChatApplicationId, kChatVersion);
    // Treated as a disconnection, which clears `isTryingToConnect` and makes sure that the
    // reconnection loop runs.
    if (!started) OnDisconnected();
    return started;
}

engine::Routine PhotonChatManager::ServiceLoop() {
    while (true) {
        Chat().Service();
        co_await engine::RealSeconds(c_serviceDelay);
    }
}

void PhotonChatManager::OnConnected() {
    _isConnected = true;
    isTryingToConnect = false;
    if (player::VZProfile::Instance()->isAfterSplashScreen) SendLastValidStatus();
    if (!_followed.empty()) Chat().AddFriends({_followed.begin(), _followed.end()});
    spdlog::info("Photon chat connected");
}

void PhotonChatManager::OnDisconnected() {
    _isConnected = false;
    // Frees the reconnection loop to ask again on its next pass.
    isTryingToConnect = false;
    spdlog::info("Photon chat disconnected");
    if (!_reconnectionLoop) _reconnectionLoop = StartCoroutine(ReconnectionLoop());
}

engine::Routine PhotonChatManager::ReconnectionLoop() {
    while (!_isConnected) {
        // Tests and sets the flag in one step. While an attempt is under way the passes only wait;
        // an authentication error, a disconnection or a connection clears the flag.
        if (!std::exchange(isTryingToConnect, true)) {
            player::PlayFabManager::Instance()->AuthenticatePhotonUsingPlayFab(
                engine::Guard(this, [this](const protocol::PlayFabError&) { isTryingToConnect = false; }));
        }
        co_await engine::Seconds(kReconnectionDelay);
    }
}

void PhotonChatManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Replaces a wait left from an earlier resume, so that several quick resumes do not each
    // publish the status.
    _resume.Stop();
    _resume = StartCoroutine(RepublishAfterResume());
}

engine::Routine PhotonChatManager::RepublishAfterResume() {
    co_await engine::Until([] { return Chat().IsConnected() && player::VZProfile::Instance()->isAfterSplashScreen; });
    SendLastValidStatus();
}

void PhotonChatManager::ChangeUserStatus(PlayerStatus status, const std::function<void()>& onSuccess,
                                         const std::function<void()>& onFailure) {
    if (!Chat().SetOnlineStatus(static_cast<int>(status))) {
        spdlog::error("PhotonChatManager: Error On Try to Update the Player Status");
        if (onFailure) onFailure();
        return;
    }
    // Stored only after the chat has taken the status, so a failed change leaves both memory and
    // save as they were.
    _userStatus = status;
    PartialSave("_userStatus");
    if (onSuccess) onSuccess();
}

void PhotonChatManager::SendLastValidStatus() {
    // With the tutorial over, a saved Playing is published as Online, while a saved Away stays
    // Away. The result also becomes the saved status.
    ChangeUserStatus(LastValidStatus(_userStatus, shell::GameConfig::GodBoxConfig().HasSeenLastFTUE()));
}

void PhotonChatManager::ChangeUserStatusFromOnlineToPlaying() {
    // Acts on Online alone, so that a status such as Away or DND is not overwritten by a fight.
    if (_userStatus == PlayerStatus::Online) ChangeUserStatus(PlayerStatus::Playing);
}

void PhotonChatManager::ChangeUserStatusFromPlayingToOnline() {
    if (_userStatus == PlayerStatus::Playing) ChangeUserStatus(PlayerStatus::Online);
}

QColor PhotonChatManager::GetStatusColor(PlayerStatus status) const {
    const auto entry = std::ranges::find(_userStatusColors, status, &UserStatusColor::userStatus);
    // A status missing from the loaded colours is shown in gray.
    return entry == _userStatusColors.end() ? QColor(Qt::gray) : QColor(entry->color.c_str());
}

PlayerStatus PhotonChatManager::StatusOf(const std::string& friendId) const {
    const auto known = _friendsStatus.find(friendId);
    return known == _friendsStatus.end() ? PlayerStatus::Offline : known->second;
}

void PhotonChatManager::RequestToUpdateFriendListStatus(const std::vector<std::string>& ids) {
    _followed.insert(ids.begin(), ids.end());
    std::vector<std::string> unknown = ids;
    // Asks the chat only for friends without a known status: of "a" and "b", with "a" known, only
    // "b" is requested. Both are remembered in `_followed` for the next connection.
    std::erase_if(unknown, [this](const std::string& id) { return _friendsStatus.contains(id); });
    if (!unknown.empty()) Chat().AddFriends(unknown);
}

void PhotonChatManager::RequestToRemoveFriendListStatus(const std::vector<std::string>& ids) {
    Chat().RemoveFriends(ids);
    for (const std::string& id : ids) {
        _followed.erase(id);
        // Forgetting the status too makes the friend count as unknown, and so be requested, if
        // added again.
        _friendsStatus.erase(id);
    }
}

void PhotonChatManager::OnStatusUpdate(const std::string& user, int status) {
    // One that was on its way when the friend was removed would keep the friend from ever being followed again.
    if (!_followed.contains(user)) return;
    // Stored before the event, so that listeners calling `StatusOf` get the new value.
    _friendsStatus[user] = static_cast<PlayerStatus>(status);
    OnFriendStatusChanged(user, static_cast<PlayerStatus>(status));
}

}  // namespace social
