#pragma once

#include <memory>
#include <optional>

#include "engine/routines/Routine.h"
#include "platform/backend/BackendClient.h"
#include "player/backend/BackendTypes.h"

namespace player {

/// Lets a routine wait for an operation that answers through callbacks. The answer may outlive the routine.
template <class T = protocol::EmptyResult>
class BackendReply {
public:
    /// Takes a `T`, or nothing for an operation that has none.
    auto OnSuccess() const {
        return [state = _state](const auto&... result) { state->result.emplace(result...); };
    }
    ErrorAction OnError() const {
        return [state = _state](const protocol::PlayFabError& error) { state->error = error; };
    }

    engine::Wait AsWait() const {
        return engine::Until([state = _state] { return state->result || state->error; });
    }
    bool Failed() const { return _state->error.has_value(); }
    const protocol::PlayFabError& Error() const { return *_state->error; }
    const T& Value() const { return *_state->result; }

private:
    struct State {
        std::optional<T> result;
        std::optional<protocol::PlayFabError> error;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Sends a request whose answer is wanted for as long as the game runs.
template <class Request>
void SendRequest(const Request& request, ResultAction<typename Request::Result> onSuccess, ErrorAction onError) {
    platform::BackendClient::Instance().Send(nullptr, request, std::move(onSuccess), std::move(onError));
}

/// Sends a request for a routine to wait on.
template <class Request>
BackendReply<typename Request::Result> AskBackend(const Request& request, std::string requestID = {}) {
    BackendReply<typename Request::Result> reply;
    platform::BackendClient::Instance().Send(nullptr, request, reply.OnSuccess(), reply.OnError(),
                                             std::move(requestID));
    return reply;
}

/// Turns an action into the success callback of a request whose result is of no interest.
inline auto IgnoringResult(Action action) {
    return [action = std::move(action)](const auto&) { RunIfSet(action); };
}

}  // namespace player
