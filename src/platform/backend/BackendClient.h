#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "protocol/backend/PlayFabError.h"
#include "protocol/json/Json.h"

namespace platform {

using BackendErrorCallback = std::function<void(const protocol::PlayFabError&)>;
template <class Result>
using BackendCallback = std::function<void(const Result&)>;

/// Makes backend calls (the request records of protocol/backend/*Calls.h).
///
/// Calls are applied and answered in the order in which they were sent. Each gets exactly one of its two callbacks, in
/// a later frame, unless its owner has gone by then. The session that a login gives is kept and renewed here.
class BackendClient : public QObject {
public:
    static BackendClient& Instance();

    /// An id under which a changing call is applied at most once, however often it is sent, across restarts too.
    static std::string NewRequestId();

    /// Either callback may be empty; a null owner stands for the whole run. Pass a `requestId` in order to send the
    /// call again after `ServiceUnavailable`: the repeat gets the first answer and changes nothing.
    template <class Request>
    void Send(const QObject* owner, const Request& request, BackendCallback<typename Request::Result> onSuccess,
              BackendErrorCallback onError, std::string requestId = {}) {
        auto read = [onSuccess = std::move(onSuccess)](const protocol::Json& json) -> std::function<void()> {
            return [onSuccess, result = protocol::FromJson<typename Request::Result>(json)] {
                if (onSuccess) {
                    onSuccess(result);
                }
            };
        };
        Enqueue({std::string(Request::CallName), protocol::ToJson(request), std::move(requestId), owner ? owner : this,
                 std::move(read), std::move(onError)});
    }

    /// Whether a call has been sent and not yet answered.
    bool IsBusy() const { return _unanswered > 0; }
    /// How many changing calls the server held for the player at its last answer that said so; none before any.
    std::optional<std::int64_t> ServerCommits() const { return _serverCommits; }

private:
    struct Call {
        std::string name;
        protocol::Json arguments;
        std::string requestId;
        QPointer<const QObject> owner;
        /// Reads the result, throwing when it is unreadable, and returns the step that hands it over.
        std::function<std::function<void()>(const protocol::Json&)> read;
        BackendErrorCallback onError;
        bool sessionRenewed = false;
    };

    void Enqueue(Call call);
    void SendNext();
    void OnReply(const std::optional<std::string>& body);
    void RepeatAfterLogin(Call call);
    void Succeed(const Call& call, const protocol::Json& result);
    void Fail(const Call& call, protocol::PlayFabError error);
    void Deliver(const Call& call, std::function<void()> answer);
    void NoteCommits(std::int64_t commits);

    std::deque<Call> _queue;  // The front one is on its way while `_sending`.
    bool _sending = false;
    int _unanswered = 0;
    std::string _session;
    std::optional<protocol::Json> _loginArguments;
    std::optional<std::int64_t> _serverCommits;
};

}  // namespace platform
