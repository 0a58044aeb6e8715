#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <fmt/format.h>
#include <limits>
#include <unordered_set>

#include "server/realtime/Chat.h"
#include "server/realtime/Rooms.h"
#include "server/transport/StorageWorkers.h"

namespace server {

/// With the executor's type spelled out, no operation pays for a type-erased one.
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, boost::asio::io_context::executor_type>;
using SteadyTime = std::chrono::steady_clock::time_point;

class Connection;

/// The peer's IP address, as the log names it, while the socket is open.
inline std::string AddressOf(const Socket& socket) {
    boost::system::error_code error;
    const auto endpoint = socket.remote_endpoint(error);
    return error ? std::string("an unknown address") : endpoint.address().to_string();
}

/// What the connections of one server share. Only the network thread touches it.
struct Hub {
    Hub(FriendCheck checkFriends, ShownPlayerLookup lookUpShownPlayer)
        : rooms(std::move(lookUpShownPlayer)), chat(std::move(checkFriends)) {}

    Refusals refusals;  ///< Before what logs to it, which its storage workers do on threads of their own.
    TokenCheck checkToken;
    Rooms rooms;
    Chat chat;
    std::unordered_set<Connection*> connections;
    /// How many connections it serves. The descriptors beyond them are kept for the storage, and for a few more
    /// connections that are told that the server is full.
    std::size_t capacity = std::numeric_limits<std::size_t>::max();
    std::chrono::milliseconds patience{};  ///< How long a peer may keep the server waiting.
    SteadyTime now;                        ///< As of the last sweep: exact enough for time-outs, and free to read.
    bool stopping = false;
    // After what its handlers use, since destroying it destroys them. Other threads only post to it.
    boost::asio::io_context io{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    std::unique_ptr<StorageWorkers> workers;

    bool IsFull() const { return connections.size() >= capacity; }
    /// Why it is full, for the log and the health check.
    std::string Fullness() const {
        return fmt::format("it holds {} connections, as many as its descriptors allow", capacity);
    }

    /// Wraps a step so that a storage worker can call it, once: it then runs on the network thread, which stays
    /// alive for it.
    template <class Result, class Step>
    std::function<void(Result)> BackOnNetworkThread(Step step) {
        return [work = boost::asio::make_work_guard(io), step = std::move(step)](Result result) mutable {
            boost::asio::post(work.get_executor(), std::bind_front(std::move(step), std::move(result)));
        };
    }
};

/// A socket that the hub can time out and wind down. It lives as long as an operation on it is pending.
class Connection {
public:
    explicit Connection(Hub& hub) : _hub(hub) { _hub.connections.insert(this); }
    Connection(const Connection&) = delete;
    virtual ~Connection() { _hub.connections.erase(this); }

    /// Called several times within the hub's patience, and at once when the server is stopping.
    virtual void Sweep() = 0;

protected:
    Hub& _hub;
};

}  // namespace server
