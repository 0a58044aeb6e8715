#pragma once

#include <QObject>
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace platform {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
    std::string title;  ///< Empty, with the body, for a message that has no notification part.
    std::string body;
};

/// Stands in for a push service: the device has a token, and no network brings messages to it.
class PushMessaging : public QObject {
public:
    static PushMessaging& Instance();

    /// `OnTokenReceived` follows in a later frame.
    void Start();
    /// Hands a message to the device in a later frame, as the network would.
    void Deliver(PushMessage message);

    /// The token addresses this device: never log it.
    engine::Event<const std::string&> OnTokenReceived;
    engine::Event<const PushMessage&> OnMessageReceived;
};

}  // namespace platform
