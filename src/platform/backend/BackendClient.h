#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
        Enqueue({std::string(Request::CallName),
                 protocol::ToJson(request),
                 std::move(requestId),
                 {Recipient::For<Request>(owner ? owner : this, std::move(onSuccess), std::move(onError))}});
    }

    /// For a call that changes nothing. When the same call is waiting last in the queue, this one takes its answer
    /// instead of being sent again, so that callers who keep asking do not hold back the calls queued behind them.
    template <class Request>
    void SendShared(const QObject* owner, const Request& request, BackendCallback<typename Request::Result> onSuccess,
                    BackendErrorCallback onError) {
        Recipient recipient = Recipient::For<Request>(owner ? owner : this, std::move(onSuccess), std::move(onError));
        const protocol::Json arguments = protocol::ToJson(request);
        if (Call* waiting = WaitingLast(Request::CallName, arguments)) {
            ++_unanswered;
            waiting->recipients.push_back(std::move(recipient));
            return;
        }
        Enqueue({std::string(Request::CallName), arguments, {}, {std::move(recipient)}, false, true});
    }

    /// Whether a call has been sent and not yet answered.
    bool IsBusy() const { return _unanswered > 0; }
    /// How many changing calls the server held for the player at its last answer that said so; none before any.
    std::optional<std::int64_t> ServerCommits() const { return _serverCommits; }

private:
    /// One caller of a call, which several may share.
    struct Recipient {
        template <class Request>
        static Recipient For(const QObject* owner, BackendCallback<typename Request::Result> onSuccess,
                             BackendErrorCallback onError) {
            auto read = [onSuccess = std::move(onSuccess)](const protocol::Json& json) -> std::function<void()> {
                return [onSuccess, result = protocol::FromJson<typename Request::Result>(json)] {
                    if (onSuccess) {
                        onSuccess(result);
                    }
                };
            };
            return {owner, std::move(read), std::move(onError)};
        }

        QPointer<const QObject> owner;
        /// Reads the result, throwing when it is unreadable, and returns the step that hands it over.
        std::function<std::function<void()>(const protocol::Json&)> read;
        BackendErrorCallback onError;
    };

    struct Call {
        std::string name;
        protocol::Json arguments;
        std::string requestId;
        std::vector<Recipient> recipients;
        bool sessionRenewed = false;
        bool shared = false;
    };

    void Enqueue(Call call);
    /// The last call of the queue, when it is a shared one of that name and those arguments that has not been sent.
    Call* WaitingLast(std::string_view name, const protocol::Json& arguments);
    void SendNext();
    void OnReply(const std::optional<std::string>& body);
    void RepeatAfterLogin(Call call);
    void Succeed(const Call& call, const protocol::Json& result);
    void Fail(const Call& call, const protocol::PlayFabError& error);
    void Deliver(const Recipient& recipient, std::function<void()> answer);
    void NoteCommits(std::int64_t commits);

    std::deque<Call> _queue;  // The front one is on its way while `_sending`.
    bool _sending = false;
    int _unanswered = 0;
    std::string _session;
    std::optional<protocol::Json> _loginArguments;
    std::optional<std::int64_t> _serverCommits;
};

}  // namespace platform
