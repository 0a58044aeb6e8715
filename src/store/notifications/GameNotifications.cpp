/*
 * Sets up both kinds of notification when the component awakes. Local reminders come from authored
 * entries, which share one handler and are found through Entry. Push messages wait for
 * PlayFabManager to be initialised; then a received token is registered with the backend, and
 * incoming messages are only logged.
 */
#include "store/notifications/GameNotifications.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "platform/backend/BackendClient.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/PushMessaging.h"
#include "player/backend/PlayFabManager.h"
#include "store/notifications/LocalPushNotificationHandler.h"

namespace store {
namespace {

/// No game action follows a push message.
void LogPushMessage(const platform::PushMessage& message) {
    spdlog::info("PlayFab: Received a new message from: {}", message.from);
    // Gathers the parts that are present into one closing log line; a message with just a body
    // still gets an empty TITLE line.
    std::string collected;
    if (!message.data.empty()) {
        spdlog::info("PlayFab: Received a message with data:");
        for (const auto& [key, value] : message.data) {
            spdlog::info("PlayFab data element: {},{}", key, value);
        }
        collected += fmt::format("DATA: {}\n", protocol::ToJsonText(message.data));
    }
    if (!message.title.empty() || !message.body.empty()) {
        spdlog::info("PlayFab: Received a notification:");
        collected += fmt::format("TITLE: {}\nBODY: {}\n", message.title, message.body);
    }
    spdlog::info("<color=blue>{}</color>", collected);
}

}  // namespace

// The manager must be set by now, since the handler is built on it. The entries are attached once
// the configuration is in its final place, and they keep a plain pointer to the handler that this
// component owns.
void GameNotifications::Awake() {
    _handler = std::make_unique<LocalPushNotificationHandler>(*_manager);
    _configuration = engine::Assets::Read<PushNotificationsConfiguration>("PushNotificationsConfiguration");
    for (PushNotificationEntry& entry : _configuration._pushNotificationsEntries) {
        entry.Attach(*_handler);
    }
    StartCoroutine(RegisterForPushMessages());
}

// The pointer leads into the configuration's own vector, so it holds only while that vector is
// left unchanged.
PushNotificationEntry* GameNotifications::Entry(PushNotificationIdentifier identifier) {
    auto& entries = _configuration._pushNotificationsEntries;
    const auto found = std::ranges::find(entries, identifier, &PushNotificationEntry::Identifier);
    return found == entries.end() ? nullptr : &*found;
}

engine::Routine GameNotifications::RegisterForPushMessages() {
    co_await engine::Until([] { return player::PlayFabManager::Instance()->IsInitialized(); });
    auto& messaging = platform::PushMessaging::Instance();
    // Both subscriptions come before Start, so a token or message raised while starting is not
    // missed.
    messaging.OnTokenReceived.Subscribe(this, &GameNotifications::OnTokenReceived);
    messaging.OnMessageReceived.Subscribe(this, LogPushMessage);
    messaging.Start();
}

void GameNotifications::OnTokenReceived(const std::string& token) {
    spdlog::info("PlayFab: Received a registration token");
    // An empty token gives the backend nothing to register, so no request is sent.
    if (token.empty()) {
        return;
    }
    const std::string confirmation = "Push notifications registered successfully";
    platform::BackendClient::Instance().Send(
        this, protocol::RegisterPushDeviceRequest{token, true, confirmation},
        [confirmation](const protocol::EmptyResult&) {
            spdlog::info("PlayFab: Push Registration Successful");
            // With no push network, the backend's answer is what carries its confirmation.
            platform::PushMessaging::Instance().Deliver({.from = "backend", .body = confirmation});
        },
        [](const protocol::PlayFabError& error) { spdlog::warn("PlayFab: api error: {}", error.Report()); });
}

}  // namespace store
