#include "app/embedded_server/EmbeddedLink.h"

#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "platform/device/AtomicFile.h"
#include "server/embedded/EmbeddedServer.h"

namespace app {

/// It shares the server and the list of channels, so that it may outlive the link.
class EmbeddedLink::Channel final : public platform::ServerChannel {
public:
    Channel(const EmbeddedLink& link, std::string_view service, Listener listener)
        : _server(link._server),
          _channels(link._channels),
          _peer(_server->Connect(service, std::move(listener.onFrame), std::move(listener.onClosed))) {
        _channels->insert(this);
    }

    ~Channel() override {
        _channels->erase(this);
        _peer->Detach();
    }

    void Send(std::string frame) override { _peer->Receive(frame); }
    server::Peer& Peer() { return *_peer; }

private:
    std::shared_ptr<server::EmbeddedServer> _server;
    std::shared_ptr<std::set<Channel*>> _channels;
    std::shared_ptr<server::Peer> _peer;
};

namespace {

std::shared_ptr<server::EmbeddedServer> OpenServer(const std::filesystem::path& contentFolder,
                                                   const std::filesystem::path& databaseFile, std::string playerId) {
    const auto content = std::make_shared<server::Content>(contentFolder, engine::Clock::UtcNow());
    const server::BackendSettings settings{.clock = engine::Clock::UtcNow,
                                           .allowTestPurchases = true,
                                           .drawSeed = engine::Random::Generator()(),
                                           .firstPlayerId = std::move(playerId)};
    const std::string url = "sqlite:" + databaseFile.string();
    try {
        return std::make_shared<server::EmbeddedServer>(content, url, settings);
    } catch (const server::DamagedDatabase& damage) {
        // Nobody else has anything in it, and the game fills a new one from its own copy of the save.
        const std::filesystem::path aside = platform::SetAside(damage.file);
        for (const char* companion : {"-wal", "-shm"}) {
            std::error_code error;
            std::filesystem::rename(damage.file.string() + companion, aside.string() + companion, error);
        }
        spdlog::warn(
            "The database {} is damaged ({}) and was set aside as {}; a new one was made, and the saved game "
            "goes back into it",
            damage.file.string(), damage.fault, aside.string());
        return std::make_shared<server::EmbeddedServer>(content, url, settings);
    }
}

}  // namespace

EmbeddedLink::EmbeddedLink(const std::filesystem::path& contentFolder, const std::filesystem::path& databaseFile,
                           std::string playerId)
    : _server(OpenServer(contentFolder, databaseFile, std::move(playerId))) {}

void EmbeddedLink::Post(std::string call, const std::string& body, Reply reply) {
    if (!_reachable) {
        reply(std::nullopt);
        return;
    }
    std::string answer = _server->Answer({call, body});
    reply(TakeLoss(call, body) ? std::nullopt : std::optional(std::move(answer)));
}

std::unique_ptr<platform::ServerChannel> EmbeddedLink::Open(std::string_view service,
                                                            platform::ServerChannel::Listener listener) {
    auto channel = std::make_unique<Channel>(*this, service, std::move(listener));
    SetReachable(_reachable);
    return channel;
}

void EmbeddedLink::SetReachable(bool reachable) {
    _reachable = reachable;
    if (reachable) return;
    // All are closed before any is detached, so that nobody hears of another's leaving first.
    for (Channel* channel : *_channels) channel->Peer().Close();
    for (Channel* channel : *_channels) channel->Peer().Detach();
}

void EmbeddedLink::LoseAnswers(int count, std::string call) {
    _answersToLose = count;
    _callToLose = std::move(call);
}

bool EmbeddedLink::TakeLoss(const std::string& call, const std::string& body) {
    if (_answersToLose <= 0) return false;
    const protocol::Json::json_pointer function("/arguments/FunctionName");
    const bool lost =
        _callToLose.empty() || _callToLose == call || _callToLose == protocol::ParseJson(body).value(function, "");
    _answersToLose -= lost;
    return lost;
}

}  // namespace app
