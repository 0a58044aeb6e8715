#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/backend/Backend.h"
#include "server/realtime/Chat.h"
#include "server/realtime/Rooms.h"

namespace server {

/// The whole server without a port or a thread of its own: every call and frame is dealt with before the function
/// returns. The backend and the realtime services may each keep to a thread of their own: the rooms and the chat reach
/// the backend only through `checkToken`, which by default asks it at once.
class EmbeddedServer {
public:
    EmbeddedServer(std::shared_ptr<const Content> content, const std::string& databaseUrl, BackendSettings settings,
                   TokenCheck checkToken = {});
    EmbeddedServer(const EmbeddedServer&) = delete;

    std::string Answer(const PostedCall& call) { return _backend.Answer(call); }
    bool IsRealtimeToken(const std::string& userId, const std::string& token) {
        return _backend.IsRealtimeToken(userId, token);
    }

    /// Feed the peer with `Receive`, and `Detach` it before letting go of it. The callbacks must not call the server.
    std::shared_ptr<Peer> Connect(std::string_view service, std::function<void(std::string)> onFrame,
                                  std::function<void()> onClosed);

private:
    Backend _backend;
    Rooms _rooms;
    Chat _chat;
    TokenCheck _checkToken;
};

}  // namespace server
