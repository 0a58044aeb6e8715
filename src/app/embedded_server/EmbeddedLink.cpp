#include "app/embedded_server/EmbeddedLink.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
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

EmbeddedLink::EmbeddedLink(const std::filesystem::path& contentFolder, const std::filesystem::path& databaseFile)
    : _server(std::make_shared<server::EmbeddedServer>(
          std::make_shared<server::Content>(contentFolder, engine::Clock::UtcNow()), "sqlite:" + databaseFile.string(),
          server::BackendSettings{
              .clock = engine::Clock::UtcNow, .allowTestPurchases = true, .drawSeed = engine::Random::Generator()()})) {
}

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
