#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "store/notifications/PushNotificationEntry.h"
#include "tools/services/Singleton.h"

namespace platform {
class LocalNotifications;
}

namespace store {

/// Schedules the game's reminders, and registers the device for push messages.
class GameNotifications : public engine::Component, public tools::Singleton<GameNotifications> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::LocalNotifications* manager MEMBER _manager REQUIRED)

public:
    static constexpr int SecondsInADay = 86400;

    /// Null for an identifier without an authored entry; those that the game schedules all have one.
    PushNotificationEntry* Entry(PushNotificationIdentifier identifier);
    PushNotificationHandler& Handler() { return *_handler; }

protected:
    void Awake() override;

private:
    engine::Routine RegisterForPushMessages();
    void OnTokenReceived(const std::string& token);

    platform::LocalNotifications* _manager = nullptr;
    PushNotificationsConfiguration _configuration;
    std::unique_ptr<PushNotificationHandler> _handler;
};

}  // namespace store
