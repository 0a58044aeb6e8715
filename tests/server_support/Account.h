/*
 * Plays a game client for the tests: it logs in, wraps calls in envelopes, and opens signed-in
 * connections to the chat and the rooms. Calls pass through Try, which sends the envelope over a
 * Transport and parses the answer; Call and Refusal differ in what they make of an error. The
 * login that the constructor stores supplies the session for later calls.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "protocol/backend/AccountCalls.h"
#include "protocol/backend/Envelope.h"
#include "protocol/backend/FunctionCalls.h"
#include "protocol/realtime/Frames.h"
#include "server_support/SocketClients.h"

namespace server_support {

/// Carries a call's name and body to a backend, and returns the answer's body.
using Transport = std::function<std::string(const std::string& call, const std::string& body)>;

// The client is held by a shared pointer because std::function needs a copyable target, so copies
// of an Account share one client. The HTTP status is dropped: refusals are read from the body.
inline Transport OverHttp(std::uint16_t port) {
    return [http = std::make_shared<HttpClient>(port)](const std::string& call, const std::string& body) {
        return http->Exchange(std::string(protocol::kBackendPath) + call, body).body;
    };
}

/// A logged-in player who makes calls and waits for their answers.
class Account {
public:
    // This first call goes out with the session of a default LoginResult, as login is filled from
    // its answer. A refused login throws, so no half-made Account is left.
    Account(Transport way, const std::string& deviceId) : transport(std::move(way)) {
        login = Call(protocol::LoginWithAndroidDeviceIDRequest{.AndroidDeviceId = deviceId});
    }

    const std::string& Id() const { return login.PlayerId; }

    template <class Request>
    protocol::AnswerEnvelope Try(const Request& request, std::string requestId = {}) {
        // Each request type has its own counter, shared by all accounts and threads; the call's
        // name in front keeps ids of different types apart. Pass an id to repeat a request.
        static std::atomic<int> counter;
        if (requestId.empty()) requestId = fmt::format("{}{}", Request::CallName, ++counter);
        const protocol::RequestEnvelope envelope{login.Session, requestId, protocol::ToJson(request)};
        return protocol::FromJsonText<protocol::AnswerEnvelope>(
            transport(std::string(Request::CallName), protocol::ToJsonText(envelope)));
    }

    /// Throws when the call is refused.
    template <class Request>
    Request::Result Call(const Request& request, std::string requestId = {}) {
        const protocol::AnswerEnvelope answer = Try(request, std::move(requestId));
        if (answer.error) throw std::runtime_error(std::string(Request::CallName) + answer.error->Report());
        return protocol::FromJson<typename Request::Result>(answer.result);
    }

    /// The name of the error; empty when there is none.
    template <class Request>
    std::string Refusal(const Request& request, std::string requestId = {}) {
        const auto error = Try(request, std::move(requestId)).error;
        return error ? error->CodeName() : "";
    }

    std::optional<std::string> Function(const std::string& name, protocol::Json parameter = protocol::Json::object()) {
        return Call(protocol::ExecuteCloudScriptRequest{name, std::move(parameter)}).FunctionResult;
    }

    std::string SignInFrame(const std::string& version = "1.1.0") {
        const std::string token = Call(protocol::GetPhotonAuthenticationTokenRequest{}).Token;
        return protocol::EncodeFrame(protocol::SignInFrame{Id(), token, version});
    }

    /// Signed in to the rooms or the chat.
    std::unique_ptr<FrameClient> Connect(std::uint16_t port, std::string_view service) {
        const std::string signIn = SignInFrame();
        auto client = std::make_unique<FrameClient>(port, service);
        // Receive takes the answer to the sign-in off the connection, so the caller's first
        // Receive gets what follows it. A closed connection gives nothing and counts as refused.
        if (!client->Send(signIn) || !client->Receive()) throw std::runtime_error("the sign-in was refused");
        return client;
    }

    Transport transport;
    protocol::LoginResult login;
};

}  // namespace server_support
