#include "journeys/random/Ledger.h"

#include "app/embedded_server/EmbeddedLink.h"
#include "engine/core/PerRun.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/ServerLink.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "protocol/backend/EconomyCalls.h"
#include "protocol/backend/Envelope.h"
#include "support/Driver.h"

namespace journeys {

/// Reads the server's balances around every call that does not merely report the game's own changes.
class Ledger::Link : public platform::ServerLink {
public:
    explicit Link(Balances& booked) : _booked(booked) {}

    void Post(std::string call, const std::string& body, Reply reply) override {
        if (call.ends_with("UserVirtualCurrency")) return _server.Post(call, body, reply);
        const std::string session = protocol::FromJsonText<protocol::RequestEnvelope>(body).session;
        auto before = BalancesOf(session);
        _server.Post(call, body, [this, session, before, reply](const std::optional<std::string>& answer) mutable {
            auto after = BalancesOf(session);
            for (auto& [code, amount] : _booked) amount += after[code] - before[code];
            reply(answer);
        });
    }

    std::unique_ptr<platform::ServerChannel> Open(std::string_view service,
                                                  platform::ServerChannel::Listener listener) override {
        return _server.Open(service, std::move(listener));
    }

private:
    /// Empty before the login. The bad network is the game's: the ledger reads past it, or a read made while the
    /// server is out of reach would book every balance as spent.
    Balances BalancesOf(const std::string& session) {
        Balances balances;
        app::EmbeddedLink& server = app::EmbeddedLink::Instance();
        const bool reachable = server.IsReachable();
        server.SetReachable(true);
        const protocol::RequestEnvelope request{session, platform::BackendClient::NewRequestId()};
        const auto body = support::PostAndWait(server, std::string(protocol::GetUserInventoryRequest::CallName),
                                               protocol::ToJsonText(request));
        server.SetReachable(reachable);
        const auto answer = protocol::FromJsonText<protocol::AnswerEnvelope>(body.value_or("{}"));
        if (answer.result.is_object()) protocol::ReadJson(answer.result["VirtualCurrency"], balances);
        return balances;
    }

    Balances& _booked;
    ServerLink& _server = ServerLink::Instance();
};

void Ledger::WatchServer() {
    engine::Provide<platform::ServerLink>(std::make_unique<Link>(_booked));
}

void Ledger::WatchGame() {
    // A balance that comes from the server is announced as a change of nothing.
    player::PlayerProfile::Instance()->OnCurrencyModified.Subscribe(this, [this](auto type, int before, int after) {
        const auto entry = _booked.find(player::PlayFabManager::GetBackendCurrencyCode(type));
        if (entry != _booked.end()) entry->second += after - before;
    });
}

Ledger::Balances Ledger::Wallet() {
    const player::PlayerProfile& account = *player::PlayerProfile::Instance();
    return {{"SC", account.SoftCurrency()}, {"HC", account.HardCurrency()}};
}

}  // namespace journeys
