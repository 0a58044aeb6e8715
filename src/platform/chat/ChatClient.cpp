/*
 * Signs in to the chat over a server channel and turns its frames into events. The channel's
 * callbacks only append to _arrived, and Service later takes the entries out and raises the
 * events, so listeners run when the game calls Service and not in the middle of network code.
 * Connect must come after SetAuthValues, and requests are refused until the server's signed-in
 * frame has been handled.
 */
#include "platform/chat/ChatClient.h"

#include "engine/core/PerRun.h"
#include "protocol/realtime/Frames.h"

namespace platform {

ChatClient& ChatClient::Instance() {
    return engine::PerRun<ChatClient>();
}

void ChatClient::SetAuthValues(AuthValues values) {
    // A standing connection keeps the sign-in it was made with; the new values count from the next
    // Connect, though UserId shows them at once.
    _auth = std::move(values);
}

bool ChatClient::Connect(const std::string& applicationId, const std::string& applicationVersion) {
    if (_auth.username.empty() || _auth.token.empty()) return false;
    // The old channel goes first, so that it can add nothing more, and then what it left behind.
    // All of this precedes Open, which may already call the new listener.
    _channel.reset();
    _arrived.clear();
    _connected = false;
    _attemptUnreported = true;
    _channel = ServerLink::Instance().Open(
        protocol::kChatService,
        {[this](std::string frame) { _arrived.emplace_back(std::move(frame)); }, [this] { _arrived.emplace_back(); }});
    _channel->Send(protocol::EncodeFrame(
        protocol::SignInFrame{_auth.username, _auth.token, applicationId + "/" + applicationVersion}));
    return true;
}

void ChatClient::Service() {
    // Connect raises no event itself, so the attempt is announced here, once, ahead of anything
    // that has arrived for it.
    if (std::exchange(_attemptUnreported, false)) OnStateChanged("Connecting");
    // What the listeners bring about waits for the next call.
    for (std::size_t due = _arrived.size(); due > 0 && !_arrived.empty(); --due) {
        const std::optional<std::string> frame = std::move(_arrived.front());
        _arrived.pop_front();
        if (frame) {
            OnFrame(*frame);
            continue;
        }
        // The state is reset before the events, so that a listener of OnDisconnected can call
        // Connect and keep its new channel. The return leaves the new connection's entries alone.
        _channel.reset();
        _arrived.clear();
        _connected = false;
        OnStateChanged("Disconnected");
        OnDisconnected();
        return;
    }
}

void ChatClient::OnFrame(std::string_view frame) {
    if (protocol::DecodeFrame<protocol::SignedInFrame>(frame)) {
        // Set before the events, so that their listeners can already send a status or follow
        // friends.
        _connected = true;
        OnStateChanged("Connected");
        OnConnected();
    } else if (const auto update = protocol::DecodeFrame<protocol::StatusFrame>(frame)) {
        OnStatusUpdate(update->userId, update->status);
    } else if (const auto message = protocol::DecodeFrame<protocol::PrivateMessageFrame>(frame)) {
        OnPrivateMessage(message->userId, message->text);
    } else {
        OnDebugText("Warning", "The chat sent a frame that cannot be read");
    }
}

bool ChatClient::SetOnlineStatus(int status) {
    return SendFrame(protocol::EncodeFrame(protocol::StatusFrame{.status = status}));
}

bool ChatClient::AddFriends(const std::vector<std::string>& userIds) {
    return SendFrame(protocol::EncodeFrame(protocol::FollowFrame{.add = userIds}));
}

bool ChatClient::RemoveFriends(const std::vector<std::string>& userIds) {
    return SendFrame(protocol::EncodeFrame(protocol::FollowFrame{.remove = userIds}));
}

bool ChatClient::SendPrivateMessage(const std::string& target, const std::string& text) {
    return SendFrame(protocol::EncodeFrame(protocol::PrivateMessageFrame{target, text}));
}

bool ChatClient::SendFrame(std::string frame) {
    // _connected is true only while _channel is set, since both places that drop the channel also
    // clear the flag. That makes the pointer usable here without a check of its own.
    if (_connected) _channel->Send(std::move(frame));
    return _connected;
}

}  // namespace platform
