#include "journeys/random/Ledger.h"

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
    /// Empty before the login.
    Balances BalancesOf(const std::string& session) {
        Balances balances;
        const protocol::RequestEnvelope request{session, platform::BackendClient::NewRequestId()};
        const auto body = support::PostAndWait(_server, std::string(protocol::GetUserInventoryRequest::CallName),
                                               protocol::ToJsonText(request));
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
