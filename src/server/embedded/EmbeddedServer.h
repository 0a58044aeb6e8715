#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/backend/Backend.h"
#include "server/realtime/Chat.h"
#include "server/realtime/Rooms.h"

namespace server {

/// The whole server without a port or a thread: every call and frame is dealt with before the function returns.
class EmbeddedServer {
public:
    EmbeddedServer(std::shared_ptr<const Content> content, const std::string& databaseUrl, BackendSettings settings);
    EmbeddedServer(const EmbeddedServer&) = delete;

    std::string Answer(const PostedCall& call) { return _backend.Answer(call); }

    /// Feed the peer with `Receive`, and `Detach` it before letting go of it. The callbacks must not call the server.
    std::shared_ptr<Peer> Connect(std::string_view service, std::function<void(std::string)> onFrame,
                                  std::function<void()> onClosed);

private:
    Backend _backend;
    TokenCheck _checkToken;
    FriendCheck _checkFriends;
    Rooms _rooms;
    Chat _chat{_checkFriends};
};

}  // namespace server
