/*
 * Puts a link of its own in front of the game's server link. A posted call is recorded first, then
 * goes straight to the server or to a rule. The rule gets a way to send the call on and the game's
 * reply, and decides whether and when to use each. The tampering methods just set such rules, and
 * a later rule for the same call replaces the earlier one.
 */
#include "support/BackendTap.h"

#include "engine/core/PerRun.h"
#include "platform/backend/ServerLink.h"
#include "protocol/backend/Envelope.h"

namespace support {

class BackendTap::Link : public platform::ServerLink {
public:
    Link(BackendTap& tap, ServerLink& server) : _tap(tap), _server(server) {}

    void Post(std::string call, const std::string& body, Reply reply) override {
        const protocol::Json arguments = protocol::FromJsonText<protocol::RequestEnvelope>(body).arguments;
        const std::string name = arguments.value("FunctionName", call);
        _tap._sent.emplace_back(name, arguments.value("FunctionParameter", arguments));

        const auto send = [&](Reply onAnswer) { _server.Post(call, body, std::move(onAnswer)); };
        // A rule for this name wins over the one under "", which catches the rest. After Drop()
        // and Hold("GetUserInventory"), the inventory call is held and other calls are dropped.
        const auto rule = _tap._rules.find(_tap._rules.contains(name) ? name : "");
        rule == _tap._rules.end() ? send(reply) : rule->second(send, reply);
    }

    std::unique_ptr<platform::ServerChannel> Open(std::string_view service,
                                                  platform::ServerChannel::Listener listener) override {
        return _server.Open(service, std::move(listener));
    }

    bool HoldsDevice(const std::string& deviceId) override { return _server.HoldsDevice(deviceId); }

private:
    BackendTap& _tap;
    ServerLink& _server;
};

void BackendTap::Attach() {
    // Answers held from before are discarded, while the rules and the recorded calls carry over to
    // the new link.
    _held.clear();
    engine::Provide<platform::ServerLink>(std::make_unique<Link>(*this, platform::ServerLink::Instance()));
}

void BackendTap::Drop(const std::string& call) {
    _rules[call] = [](const auto&, const Reply& reply) { reply(std::nullopt); };
}

void BackendTap::LoseAnswer(const std::string& call) {
    _rules[call] = [](const auto& send, const Reply& reply) { send([reply](const auto&) { reply(std::nullopt); }); };
}

void BackendTap::Refuse(const std::string& call, protocol::PlayFabErrorCode code) {
    _rules[call] = [code](const auto&, const Reply& reply) {
        reply(protocol::ToJsonText(
            protocol::AnswerEnvelope{nullptr, protocol::PlayFabError{code, "refused by the test"}}));
    };
}

void BackendTap::Rewrite(const std::string& call, std::function<void(protocol::Json&)> change) {
    _rules[call] = [change](const auto& send, const Reply& reply) {
        send([change, reply](const std::optional<std::string>& body) {
            auto answer = protocol::FromJsonText<protocol::AnswerEnvelope>(body.value());
            change(answer.result);
            reply(protocol::ToJsonText(answer));
        });
    };
}

void BackendTap::Hold(const std::string& call) {
    _rules[call] = [this](const auto& send, const Reply& reply) {
        send([this, reply](const std::optional<std::string>& body) { _held.push_back(std::bind_front(reply, body)); });
    };
}

void BackendTap::Restore() {
    _rules.clear();
    // The rules are gone before the held answers go out, oldest first, so calls that the game
    // makes in response pass unchanged. The list is emptied beforehand, so no answer is delivered
    // twice.
    for (const auto& deliver : std::exchange(_held, {})) deliver();
}

std::vector<protocol::Json> BackendTap::Sent(const std::string& call) const {
    std::vector<protocol::Json> matches;
    for (const auto& [name, arguments] : _sent) {
        if (call.empty() || name == call) matches.push_back(arguments);
    }
    return matches;
}

}  // namespace support
