#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "server/backend/BackendSettings.h"
#include "server/content/Content.h"
#include "server/realtime/Allowance.h"
#include "server/realtime/Peer.h"

namespace server {

struct SocketServerSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  ///< 0 picks a free one.
    std::string databaseUrl;
    /// How long a peer may stay silent, or take over one request, before its connection is closed.
    std::chrono::milliseconds patience = std::chrono::seconds(20);
    /// How many connections to the rooms, and as many to the chat, one player may hold at once.
    std::size_t connectionsPerPlayer = RealtimeService::kDefaultConnectionsPerPlayer;
    /// How many private messages and changes of what is followed one player may send at once, and how often one more.
    Allowance chatAllowance = {10, std::chrono::seconds(1)};
};

/// The backend over HTTP, and the rooms and the chat over WebSocket, on one port.
class SocketServer {
public:
    /// Opens the database and starts listening. Throws when either fails.
    SocketServer(const std::shared_ptr<const Content>& content, const SocketServerSettings& settings,
                 const BackendSettings& backendSettings);
    ~SocketServer();

    std::uint16_t Port() const;
    /// Serves until SIGTERM or SIGINT, then answers the calls in flight and returns.
    void Run();

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace server
