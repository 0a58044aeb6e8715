/*
 * Runs the network side on the single thread that calls `Run`: it accepts sockets, hands them to
 * `HttpConnection` objects and sweeps the connections on a timer. Work for the database goes to
 * the storage workers, and its results are posted back to this thread, so the rooms, the chat and
 * the set of connections need no lock. A signal sets `stopping`; sweeps then go on until no
 * connection is left, after which the event loop runs out of work and `Run` returns.
 */
#include "server/transport/SocketServer.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <filesystem>
#include <sys/resource.h>

#include "server/transport/HttpConnection.h"

namespace server {

namespace asio = boost::asio;

namespace {

/// Descriptors kept for the storage, which may open files of its own, such as SQLite's temporary ones.
constexpr std::size_t kStorageDescriptors = 16;
/// Connections beyond the capacity, which are told that the server is full. Those beyond them are closed at once.
constexpr std::size_t kConnectionsPastCapacity = 8;

/// As many connections as the descriptors allow, beside those open now and those kept.
std::size_t ConnectionCapacity() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<std::size_t>::max();
    }
    std::error_code error;
    const auto open = static_cast<std::size_t>(std::distance(
        std::filesystem::directory_iterator("/proc/self/fd", error), std::filesystem::directory_iterator()));
    // With a limit of 1024 and 20 descriptors open, 20 + 16 + 8 = 44 are kept and 980 connections
    // are served. When the limit is not above the kept ones, the result is 1, since the unsigned
    // subtraction would wrap.
    const std::size_t kept = open + kStorageDescriptors + kConnectionsPastCapacity;
    return limit.rlim_cur > kept ? limit.rlim_cur - kept : 1;
}

}  // namespace

class SocketServer::Listener {
public:
    Listener(const std::shared_ptr<const Content>& content, const SocketServerSettings& settings,
             BackendSettings backendSettings)
        : _hub(
              [this](std::string userId, std::vector<std::string> ids,
                     std::function<void(std::vector<std::string>)> answer) {
                  // `_hub.workers` is still null while the hub is being built, so it is read only
                  // when the lambda is called. A worker runs the task, and `report` posts the
                  // result back, so that `answer` runs on the network thread.
                  _hub.workers->Run([userId = std::move(userId), ids = std::move(ids),
                                     report = _hub.BackOnNetworkThread<std::vector<std::string>>(std::move(answer))](
                                        Backend& backend) { report(backend.FriendsAmong(userId, ids)); });
              },
              [this](std::string userId, std::function<void(std::optional<ShownPlayer>)> answer) {
                  _hub.workers->Run([userId = std::move(userId),
                                     report = _hub.BackOnNetworkThread<std::optional<ShownPlayer>>(std::move(answer))](
                                        Backend& backend) { report(backend.ShownPlayerOf(userId)); });
              }) {
        _hub.patience = settings.patience;
        backendSettings.onFriendshipEnded = [this](const std::string& oneId, const std::string& otherId) {
            // The workers' backends get this callback, so the change to the chat is posted to the
            // network thread, with copies of the ids that outlast the references.
            asio::post(_hub.io, [this, oneId, otherId] { _hub.chat.EndFriendship(oneId, otherId); });
        };
        _hub.workers = std::make_unique<StorageWorkers>(content, settings.databaseUrl, backendSettings, &_hub.refusals);
        // Set before the server listens, since a `SocketPeer` passes it on when it is built.
        _hub.checkToken = [this](std::string userId, std::string token, std::function<void(bool)> answer) {
            _hub.workers->Run([userId = std::move(userId), token = std::move(token),
                               report = _hub.BackOnNetworkThread<bool>(std::move(answer))](Backend& backend) {
                report(backend.IsRealtimeToken(userId, token));
            });
        };
        _hub.rooms.SetConnectionsPerPlayer(settings.connectionsPerPlayer);
        _hub.chat.SetConnectionsPerPlayer(settings.connectionsPerPlayer);
        _hub.chat.SetAllowance(settings.chatAllowance);
        const auto found = asio::ip::tcp::resolver(_hub.io).resolve(settings.host, std::to_string(settings.port));
        _acceptor = Acceptor(_hub.io.get_executor(), found.begin()->endpoint());
        // Counted last, so that what the workers and the acceptor have opened is among the open
        // descriptors.
        _hub.capacity = ConnectionCapacity();
        spdlog::info("Serving up to {} connections at once", _hub.capacity);
    }

    std::uint16_t Port() const { return _acceptor.local_endpoint().port(); }

    void Run() {
        _signals.async_wait([this](boost::system::error_code, int) { Stop(); });
        // The first sweep sets the clock that new connections copy, starts accepting and arms the
        // timer; without it, the loop would wait for nothing but a signal.
        Sweep();
        _hub.io.run();
    }

private:
    using Acceptor = asio::basic_socket_acceptor<asio::ip::tcp, asio::io_context::executor_type>;

    void Accept() {
        _accepting = true;
        _acceptor.async_accept([this](boost::system::error_code error, Socket socket) {
            _accepting = false;
            if (_hub.stopping) {
                return;
            }
            if (error) {  // Most likely out of file descriptors: the next sweep tries again.
                spdlog::warn("Cannot accept a connection: {}", error.message());
                return;
            }
            if (_hub.connections.size() >= _hub.capacity + kConnectionsPastCapacity) {
                _hub.refusals.Note(RefusalKind::ServerFull, AddressOf(socket), _hub.Fullness());
            } else {
                socket.set_option(asio::ip::tcp::no_delay(true), error);
                // `IsFull` is asked before the new connection joins the hub: with a capacity of
                // 980, the 980th finds 979 and is served, while the 981st finds 980 and is told
                // that the server is full.
                std::make_shared<HttpConnection>(_hub, std::move(socket), _hub.IsFull())->Read();
            }
            Accept();
        });
    }

    void Sweep() {
        _hub.now = std::chrono::steady_clock::now();
        _hub.refusals.Flush(_hub.now);
        // A sweep may close sockets, but the connections are destroyed later, when their handlers
        // have run, so the set does not change under this loop.
        for (Connection* connection : _hub.connections) {
            connection->Sweep();
        }
        if (_hub.stopping && _hub.connections.empty()) {
            return;
        }
        if (!_accepting && !_hub.stopping) {
            Accept();
        }
        constexpr int kSweepsPerPatience = 20;
        constexpr std::chrono::milliseconds kPauseWhileStopping(10);
        // A patience of 20 seconds gives a sweep every second; while stopping, the short pause
        // lets the server exit soon after its last connection ends.
        _sweepTimer.expires_after(_hub.stopping ? kPauseWhileStopping : _hub.patience / kSweepsPerPatience);
        _sweepTimer.async_wait([this](boost::system::error_code) { Sweep(); });
    }

    void Stop() {
        spdlog::info("Stopping");
        _hub.stopping = true;
        _acceptor.close();
        _sweepTimer.cancel();  // Which sweeps at once.
    }

    // Declared first and so destroyed last: the acceptor, the timer and the signal set use its
    // `io`.
    Hub _hub;
    Acceptor _acceptor{_hub.io.get_executor()};
    asio::steady_timer _sweepTimer{_hub.io};
    asio::signal_set _signals{_hub.io, SIGTERM, SIGINT};
    bool _accepting = false;
};

SocketServer::SocketServer(const std::shared_ptr<const Content>& content, const SocketServerSettings& settings,
                           const BackendSettings& backendSettings)
    : _listener(std::make_unique<Listener>(content, settings, backendSettings)) {}

// Defined here, where `Listener` is complete, as its `unique_ptr` needs.
SocketServer::~SocketServer() = default;

std::uint16_t SocketServer::Port() const {
    return _listener->Port();
}

void SocketServer::Run() {
    _listener->Run();
}

}  // namespace server
