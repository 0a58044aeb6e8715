#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/backend/Backend.h"
#include "server/realtime/Chat.h"
#include "server/realtime/Rooms.h"

namespace server {

/// How the rooms and the chat reach the backend, and the backend them. An empty one asks, or tells, at once.
struct BackendChecks {
    TokenCheck token;
    FriendCheck friends;
    ShownPlayerLookup shownPlayer;
    /// Carries news from the backend's thread over to the rooms' and the chat's, and runs it there.
    std::function<void(std::function<void()> news)> tell;
};

/// The whole server without a port or a thread of its own: every call and frame is dealt with before the function
/// returns. The backend and the realtime services may each keep to a thread of their own, when the checks carry the
/// questions of the rooms and the chat over to the backend's.
class EmbeddedServer {
public:
    EmbeddedServer(std::shared_ptr<const Content> content, const std::string& databaseUrl, BackendSettings settings,
                   BackendChecks checks = {});
    EmbeddedServer(const EmbeddedServer&) = delete;

    std::string Answer(const PostedCall& call) { return _backend.Answer(call); }
    bool IsRealtimeToken(const std::string& userId, const std::string& token) {
        return _backend.IsRealtimeToken(userId, token);
    }
    bool HoldsDevice(const std::string& deviceId) { return _backend.HoldsDevice(deviceId); }
    std::vector<std::string> FriendsAmong(const std::string& userId, const std::vector<std::string>& ids) {
        return _backend.FriendsAmong(userId, ids);
    }
    std::optional<ShownPlayer> ShownPlayerOf(const std::string& userId) { return _backend.ShownPlayerOf(userId); }

    void Checkpoint() { _backend.Checkpoint(); }

    /// Feed the peer with `Receive`, and `Detach` it before letting go of it. The callbacks must not call the server.
    std::shared_ptr<Peer> Connect(std::string_view service, std::function<void(std::string)> onFrame,
                                  std::function<void()> onClosed);

private:
    BackendSettings Told(BackendSettings settings, std::function<void(std::function<void()>)> tell);
    FriendCheck OrAtOnce(FriendCheck checkFriends);
    ShownPlayerLookup OrAtOnce(ShownPlayerLookup lookUpShownPlayer);

    Backend _backend;
    TokenCheck _checkToken;
    Rooms _rooms;
    Chat _chat;
};

}  // namespace server
