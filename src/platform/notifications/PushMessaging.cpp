/*
 * Makes up a token for the device and passes on messages that the game itself hands in; both reach
 * the listeners through posted calls.
 */
#include "platform/notifications/PushMessaging.h"

#include <QUuid>

#include "engine/core/Objects.h"
#include "engine/core/PerRun.h"
#include "platform/device/Preferences.h"

namespace platform {

PushMessaging& PushMessaging::Instance() {
    return engine::PerRun<PushMessaging>();
}

void PushMessaging::Start() {
    constexpr const char* tokenKey = "pushToken";
    Preferences& preferences = Preferences::OfDevice();
    // Made once and then kept, so later runs report the same token.
    if (!preferences.HasKey(tokenKey)) {
        preferences.SetString(tokenKey, QUuid::createUuid().toString(QUuid::Id128).toStdString());
    }
    // Posted, so that a listener added right after `Start` still hears it.
    engine::Post(this, [this, token = preferences.GetString(tokenKey)] { OnTokenReceived(token); });
}

void PushMessaging::Deliver(PushMessage message) {
    engine::Post(this, [this, message = std::move(message)] { OnMessageReceived(message); });
}

}  // namespace platform
