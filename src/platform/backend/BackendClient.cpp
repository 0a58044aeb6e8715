/*
 * Sends backend calls one at a time and hands their answers over through posted steps. Enqueue
 * appends a call, SendNext posts the front one, and OnReply takes it off, treats the answer as
 * success, lost session or failure, and then starts the next. This single line of calls keeps
 * their order, and _sending guards it. When the server no longer accepts the session, the last
 * successful login is put ahead of the refused call, which then goes out again.
 */
#include "platform/backend/BackendClient.h"

#include <QUuid>
#include <charconv>

#include "engine/core/Event.h"
#include "engine/core/Objects.h"
#include "engine/core/PerRun.h"
#include "platform/backend/ServerLink.h"
#include "platform/device/Preferences.h"
#include "protocol/backend/AccountCalls.h"
#include "protocol/backend/Envelope.h"

namespace platform {
namespace {

using protocol::PlayFabError;
using protocol::PlayFabErrorCode;

constexpr std::string_view kLoginCall = protocol::LoginWithAndroidDeviceIDRequest::CallName;

/// What is no answer of our server, such as a proxy's error page, says nothing of whether the call was applied.
protocol::AnswerEnvelope ReadAnswer(const std::optional<std::string>& body) {
    try {
        auto answer = protocol::FromJsonText<protocol::AnswerEnvelope>(body.value_or("{}"));
        // An answer counts when it names an error or holds a result object. A missing body is read
        // as {} and has neither, so it ends as ServiceUnavailable.
        if (answer.error || answer.result.is_object()) return answer;
        return {nullptr, PlayFabError{PlayFabErrorCode::ServiceUnavailable, "the server did not answer"}};
    } catch (const protocol::JsonError&) {
        return {nullptr, PlayFabError{PlayFabErrorCode::ServiceUnavailable, "the answer could not be read"}};
    }
}

}  // namespace

BackendClient& BackendClient::Instance() {
    return engine::PerRun<BackendClient>();
}

std::string BackendClient::NewRequestId() {
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

void BackendClient::Enqueue(Call call) {
    if (call.requestId.empty()) call.requestId = NewRequestId();
    // This counts recipients, not calls. It also rises when a caller joins a shared call and when
    // a login is inserted, and Deliver lowers it once for each recipient.
    ++_unanswered;
    _queue.push_back(std::move(call));
    SendNext();
}

BackendClient::Call* BackendClient::WaitingLast(std::string_view name, const protocol::Json& arguments) {
    // While _sending, the front call has already left and cannot be joined, so one entry in the
    // queue then means that none is waiting.
    const bool waiting = _queue.size() > (_sending ? 1u : 0u);
    Call* last = waiting ? &_queue.back() : nullptr;
    return last && last->shared && last->name == name && last->arguments == arguments ? last : nullptr;
}

void BackendClient::SendNext() {
    if (_sending || _queue.empty()) return;
    // Set before Post, which may reply from inside itself. Set afterwards, it would overwrite the
    // false from OnReply and the queue would stand still.
    _sending = true;
    const Call& call = _queue.front();
    ServerLink::Instance().Post(
        call.name, protocol::ToJsonText(protocol::RequestEnvelope{_session, call.requestId, call.arguments}),
        engine::Guard(this, [this](const std::optional<std::string>& body) { OnReply(body); }));
}

void BackendClient::OnReply(const std::optional<std::string>& body) {
    Call call = std::move(_queue.front());
    _queue.pop_front();
    const protocol::AnswerEnvelope answer = ReadAnswer(body);
    if (answer.commits) NoteCommits(*answer.commits);
    if (!answer.error) {
        Succeed(call, answer.result);
    } else if (answer.error->code == PlayFabErrorCode::NotAuthenticated && _loginArguments && !call.sessionRenewed) {
        RepeatAfterLogin(std::move(call));
    } else {
        Fail(call, *answer.error);
    }
    _sending = false;
    SendNext();
}

void BackendClient::RepeatAfterLogin(Call call) {
    // A second NotAuthenticated for this call then goes to Fail, so the two cannot log in and
    // repeat forever.
    call.sessionRenewed = true;
    // The refused call goes back first and the login in front of it: a queue of B becomes login,
    // A, B. The call keeps its request id.
    _queue.push_front(std::move(call));
    // A server that has forgotten the player must not slip a new account under the running game.
    protocol::Json arguments = *_loginArguments;
    arguments["CreateAccount"] = false;
    const auto ignoreResult = [](const protocol::Json&) { return std::function<void()>(); };
    ++_unanswered;
    // The final true marks the login itself as renewed, so its own refusal starts no further
    // login. If it fails, the repeated call is still sent and its caller hears the outcome.
    _queue.push_front({std::string(kLoginCall), arguments, NewRequestId(), {{this, ignoreResult, {}}}, true});
}

void BackendClient::Succeed(const Call& call, const protocol::Json& result) {
    try {
        if (call.name == kLoginCall) {
            _session = protocol::FromJson<protocol::LoginResult>(result).Session;
            _loginArguments = call.arguments;
        }
        // Every recipient reads the same result, so the first one tells whether it can be read.
        std::vector<std::function<void()>> answers;
        // Reading comes before any delivery. If it throws, nothing has been posted yet, so Fail
        // can answer the recipients without one of them hearing twice.
        for (const Recipient& recipient : call.recipients) answers.push_back(recipient.read(result));
        for (std::size_t each = 0; each < answers.size(); ++each) Deliver(call.recipients[each], answers[each]);
    } catch (const protocol::JsonError& error) {
        Fail(call, {PlayFabErrorCode::ServiceUnavailable, error.what()});
    }
}

void BackendClient::Fail(const Call& call, const PlayFabError& error) {
    PlayFabError named = error;
    named.call = call.name;
    for (const Recipient& recipient : call.recipients) {
        // A recipient without an error callback still passes through Deliver, because that is
        // where its place in the count is given back.
        Deliver(recipient, recipient.onError ? std::bind_front(recipient.onError, named) : std::function<void()>());
    }
}

/// Kept before the answer is handed over, so that what the game makes of it is never on disk without it.
void BackendClient::NoteCommits(std::int64_t commits) {
    // The member follows the latest answer, while the stored number only grows: with "41" on disk,
    // 42 is written and 40 is not. An empty or unreadable entry counts as 0.
    _serverCommits = commits;
    Preferences& local = Preferences::Instance();
    const std::string seen = local.GetString(Preferences::c_serverCommitsKey);
    std::int64_t most = 0;
    std::from_chars(seen.data(), seen.data() + seen.size(), most);
    if (commits > most) local.SetString(Preferences::c_serverCommitsKey, std::to_string(commits));
}

void BackendClient::Deliver(const Recipient& recipient, std::function<void()> answer) {
    engine::Post(this, [this, owner = recipient.owner, answer = std::move(answer)] {
        // Lowered even when the owner is gone, or IsBusy would stay true. It comes before the
        // callback, so a callback that asks IsBusy does not count itself.
        --_unanswered;
        if (owner && answer) answer();
    });
}

}  // namespace platform
