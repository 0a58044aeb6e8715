#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "platform/backend/AuthValues.h"
#include "platform/backend/ServerLink.h"

namespace platform {

/// The client of the chat: presence and private messages. Every event is raised from inside `Service`.
class ChatClient {
public:
    static ChatClient& Instance();

    void SetAuthValues(AuthValues values);
    /// Ends in `OnConnected` or `OnDisconnected`. False, with no event, when there is nothing to sign in with.
    bool Connect(const std::string& applicationId, const std::string& applicationVersion);
    /// Hands over what has arrived since the last call.
    void Service();

    bool IsConnected() const { return _connected; }
    const std::string& UserId() const { return _auth.username; }

    // Each of these is false, and does nothing, while not connected.
    bool SetOnlineStatus(int status);
    /// Follows their presence until this connection ends; the present status of each is reported.
    bool AddFriends(const std::vector<std::string>& userIds);
    bool RemoveFriends(const std::vector<std::string>& userIds);
    /// Lost when the target is not connected.
    bool SendPrivateMessage(const std::string& target, const std::string& text);

    engine::Event<> OnConnected;
    engine::Event<> OnDisconnected;
    /// "Connecting", "Connected" or "Disconnected".
    engine::Event<std::string> OnStateChanged;
    /// A level and a text for the log.
    engine::Event<std::string, std::string> OnDebugText;
    /// The sender, stamped by the server, and the text.
    engine::Event<std::string, std::string> OnPrivateMessage;
    engine::Event<std::string, int> OnStatusUpdate;

private:
    bool SendFrame(std::string frame);
    void OnFrame(std::string_view frame);

    AuthValues _auth;
    bool _connected = false;
    bool _attemptUnreported = false;
    std::deque<std::optional<std::string>> _arrived;  // An empty entry is the end of the connection.
    std::unique_ptr<ServerChannel> _channel;
};

}  // namespace platform
