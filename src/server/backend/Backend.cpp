/*
 * Turns a posted call into the text of its answer. `Answer` opens a transaction, `AnswerOrRefuse`
 * sets a savepoint in it, `FindHandler` picks a `Dispatch` instance by the call's name, and that
 * checks the session, parses the arguments and runs the matching `Serve`. Changing calls go
 * through `AnswerOnce`, which stores the answer in the same transaction as the change, so both
 * last or neither does. A refusal undoes one call, while a storage error undoes the whole
 * transaction, which may then run again. Ended friendships gather in `_endedFriendships` and are
 * told only after the commit.
 */
#include "server/backend/Backend.h"

#include <algorithm>

#include "protocol/backend/Envelope.h"
#include "protocol/backend/UntrustedJson.h"
#include "server/backend/Accounts.h"
#include "server/backend/Economy.h"
#include "server/backend/Friends.h"
#include "server/backend/Functions.h"
#include "server/backend/Secrets.h"
#include "server/backend/Statistics.h"
#include "server/backend/StoredData.h"

namespace server {

using namespace protocol;

namespace {

// Counts the first run too: the fourth `StorageError` in a row reaches the caller.
constexpr int kStorageAttempts = 4;
/// Answers are kept by count and not by age: a call cut off by a crash is repeated however late the player returns.
constexpr std::int64_t kAnswersKept = 500;
/// What the kept answers of one player may hold together. The newest is kept whatever its size.
constexpr std::int64_t kAnswerBytesKept = 1 << 20;

// The requests that go through `AnswerOnce` whatever their arguments. A new request type that must
// not be applied twice belongs here or needs an `IsChanging` overload, or else a repeated request
// id would carry it out again.
template <class Request>
constexpr bool kAlwaysChanging = boost::mp11::mp_contains<
    boost::mp11::mp_list<UpdateUserTitleDisplayNameRequest, UpdateAvatarUrlRequest, SetProfileLanguageRequest,
                         LinkFacebookAccountRequest, UnlinkFacebookAccountRequest, RegisterPushDeviceRequest,
                         UpdateUserDataRequest, AddUserVirtualCurrencyRequest, SubtractUserVirtualCurrencyRequest,
                         PurchaseItemRequest, GrantRealMoneyPurchaseRequest, ConsumeItemRequest,
                         UpdatePlayerStatisticsRequest>,
    Request>::value;

/// The login and the token call are not counted: their answers hold secrets, which are never stored, and repeating
/// them does no harm.
template <class Request>
bool IsChanging(const Request&) {
    return kAlwaysChanging<Request>;
}
using server::IsChanging;  // A server function answers for itself.

// Wraps a result for sending. With `commits` 7 the object holds `result` and `commits: 7`; for a
// login the second key is absent, not null.
std::string ResultText(Json result, std::optional<std::int64_t> commits = std::nullopt) {
    Json answer;
    answer["result"] = std::move(result);
    if (commits) answer["commits"] = *commits;
    return DumpJson(answer);
}

// Needs the player's row: without one, `value()` throws and the call ends as an internal error.
std::int64_t CommitsOf(CallContext& context) {
    return context.database.Value<std::int64_t>("SELECT commits FROM players WHERE id = ?", context.playerId).value();
}

// Shares the transaction of the change it counts, so a rollback takes back both. An answer given
// again carries the count it was first stored with.
std::int64_t CountCommit(CallContext& context) {
    context.database.Execute("UPDATE players SET commits = commits + 1 WHERE id = ?", context.playerId);
    return CommitsOf(context);
}

std::string ErrorText(Code code, const std::string& message, const std::string& callName) {
    return ToJsonText(AnswerEnvelope{nullptr, PlayFabError{code, message, callName}});
}

/// Forgets the player's oldest answers beyond `kAnswersKept` of them or `kAnswerBytesKept` in all, but never the
/// newest. The player's row holds the sum of their sizes, so that they are read only once it passes the bound.
void ForgetOldAnswers(Database& database, const std::string& playerId, std::int64_t newest, std::size_t newestBytes) {
    // Adding the new size and reading the sum in one statement spares a second query on the usual
    // path, where the sum is within the bound.
    const std::int64_t held =
        database
            .Value<std::int64_t>(
                "UPDATE players SET answer_bytes = answer_bytes + ? WHERE id = ? RETURNING answer_bytes", newestBytes,
                playerId)
            .value_or(0);
    // With the newest at 501 this is 1, so numbers 2 to 501 stay, which is 500 answers.
    std::int64_t forgetUpTo = newest - kAnswersKept;
    if (held > kAnswerBytesKept) {
        // The running total starts at the newest answer and grows towards the oldest, so the
        // highest number past the bound is the first to go. If answers 7, 6 and 5 have 600,000
        // bytes each, the totals are 600,000, 1,200,000 and 1,800,000; the query gives 6, and 6
        // and everything older is forgotten.
        forgetUpTo = std::max(
            forgetUpTo, database
                            .Value<std::int64_t>("SELECT number FROM (SELECT number, SUM(bytes) OVER (ORDER BY number "
                                                 "DESC) AS total FROM answers WHERE player_id = ?) AS newer "
                                                 "WHERE total > ? ORDER BY number DESC LIMIT 1",
                                                 playerId, kAnswerBytesKept)
                            .value_or(0));
    }
    // A newest answer that is over the bound by itself makes the query return its own number; this
    // keeps it out of the deletion.
    forgetUpTo = std::min(forgetUpTo, newest - 1);
    if (forgetUpTo < 1) return;  // Numbers start at 1.
    std::int64_t forgotten = 0;
    // The sizes come from the rows really deleted, which keeps `answer_bytes` equal to the sum of
    // those that remain.
    for (const auto& [bytes] : database.Rows<std::int64_t>(
             "DELETE FROM answers WHERE player_id = ? AND number <= ? RETURNING bytes", playerId, forgetUpTo)) {
        forgotten += bytes;
    }
    if (forgotten > 0) {
        database.Execute("UPDATE players SET answer_bytes = answer_bytes - ? WHERE id = ?", forgotten, playerId);
    }
}

/// Runs a changing call unless its request id has been answered, in which case that answer is given again. Only the
/// player's last answers are kept.
std::string AnswerOnce(CallContext& context, std::string_view callName, const std::function<std::string()>& answer) {
    // The id is the key of the stored answer. If an empty one were let through, unrelated calls
    // would share it.
    RequireShortText(context.requestId, "the request id");
    Database& database = context.database;
    if (database.IsPostgres()) {  // SQLite has one writer at a time anyway.
        // A second changing call for the same player waits here until the first transaction ends,
        // so the two cannot both miss the stored answer or take the same number. This lock mode
        // still lets other transactions insert rows whose foreign keys refer to the player.
        database.Value<int>("SELECT 1 FROM players WHERE id = ? FOR NO KEY UPDATE", context.playerId);
    }
    const auto earlier = database.Rows<std::string, std::string>(
        "SELECT call_name, body FROM answers WHERE player_id = ? AND request_id = ?", context.playerId,
        context.requestId);
    if (!earlier.empty()) {
        // Another call's stored body would have a result of the wrong shape, so an id is tied to
        // the call name it was first used with.
        RefuseUnless(std::get<0>(earlier.front()) == callName, Code::InvalidRequest,
                     "the request id is another call's");
        return std::get<1>(earlier.front());
    }
    // A refusal thrown in here skips the insert below. Refusals are therefore not stored, and the
    // same request id can succeed later.
    std::string body = answer();
    // A player's first answer gets number 1. The numbers keep rising because the newest row, from
    // which the next is derived, is never forgotten.
    const std::int64_t number =
        database
            .Value<std::int64_t>("SELECT number FROM answers WHERE player_id = ? ORDER BY number DESC LIMIT 1",
                                 context.playerId)
            .value_or(0) +
        1;
    database.Execute(
        "INSERT INTO answers (player_id, request_id, call_name, answered, body, number, bytes) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        context.playerId, context.requestId, callName, context.now.Ticks, body, number, body.size());
    // Must follow the insert, since the running total over `answers` has to include the new row.
    ForgetOldAnswers(database, context.playerId, number, body.size());
    return body;
}

// Runs one request type from envelope to answer text. Errors leave it as exceptions, which
// `AnswerOrRefuse` or its callers turn into answers.
template <class Request>
std::string Dispatch(CallContext& context, const RequestEnvelope& envelope) {
    // The session is looked up before the arguments are parsed, so a caller without one is told so
    // even when the arguments are malformed too.
    if constexpr (!std::same_as<Request, LoginWithAndroidDeviceIDRequest>) {
        auto playerId = HolderOfSecret(context.database, kSessionSecret, envelope.session, context.now);
        RefuseUnless(playerId.has_value(), Code::NotAuthenticated, "the session is unknown or has expired");
        context.playerId = std::move(*playerId);
    }
    const auto request = FromJson<Request>(envelope.arguments);
    if constexpr (std::same_as<Request, LoginWithAndroidDeviceIDRequest>) {
        return ResultText(ToJson(Serve(context, request)));
    } else if (IsChanging(request)) {
        // The lambda runs only when the request id is new. Otherwise neither `Serve` nor
        // `CountCommit` is reached.
        return AnswerOnce(context, Request::CallName, [&] {
            // Stands as its own statement because C++ leaves the order of evaluating function
            // arguments open; in a single expression the commit could be counted before the call
            // has run.
            Json result = ToJson(Serve(context, request));
            return ResultText(std::move(result), CountCommit(context));
        });
    } else {
        // Separate from the next line for the same reason: the count is to be read after `Serve`
        // has finished.
        Json result = ToJson(Serve(context, request));
        return ResultText(std::move(result), CommitsOf(context));
    }
}

using Handler = std::string (*)(CallContext&, const RequestEnvelope&);

// The keys are views, so each `CallName` must outlive the map. Were two requests to share a name,
// the map would keep the first.
template <class... Request>
std::map<std::string_view, Handler> HandlersOf() {
    return {{Request::CallName, Dispatch<Request>}...};
}

// Builds the table on the first call and keeps it. A request type that is absent from this list is
// refused as unknown even if a `Serve` exists for it.
Handler FindHandler(std::string_view name) {
    static const auto handlers =
        HandlersOf<LoginWithAndroidDeviceIDRequest, GetPlayerProfileRequest, GetPhotonAuthenticationTokenRequest,
                   UpdateUserTitleDisplayNameRequest, UpdateAvatarUrlRequest, GetAccountInfoRequest,
                   GetPlayerCombinedInfoRequest, SetProfileLanguageRequest, LinkFacebookAccountRequest,
                   UnlinkFacebookAccountRequest, RegisterPushDeviceRequest, GetTitleDataRequest, GetUserDataRequest,
                   UpdateUserDataRequest, GetCatalogItemsRequest, AddUserVirtualCurrencyRequest,
                   SubtractUserVirtualCurrencyRequest, GetUserInventoryRequest, PurchaseItemRequest,
                   GrantRealMoneyPurchaseRequest, ConsumeItemRequest, UpdatePlayerStatisticsRequest,
                   GetPlayerStatisticsRequest, GetLeaderboardRequest, GetLeaderboardAroundPlayerRequest,
                   GetFriendLeaderboardRequest, GetFriendsListRequest, ExecuteCloudScriptRequest>();
    const auto found = handlers.find(name);
    RefuseUnless(found != handlers.end(), Code::UnknownCall, "no such call");
    return found->second;
}

/// Runs `work` in a transaction. That is tried again when it loses a race with another process or its connection.
template <class Work>
auto InTransaction(Database& database, int attempts, Work work) {
    // With 4 attempts, a `StorageError` in runs 1 to 3 rolls back and starts over, and one in run
    // 4 is thrown on. As `work` may run several times, it must first reset whatever it gathers in
    // memory.
    for (int attempt = 1;; ++attempt) {
        try {
            database.Begin();
            auto result = work();
            database.Commit();
            return result;
        } catch (const StorageError&) {
            database.Rollback();
            if (attempt == attempts) {
                throw;
            }
        } catch (...) {
            // Other exceptions are not tried again, but the transaction must still be closed
            // before they leave, or the next `Begin` would find it open.
            database.Rollback();
            throw;
        }
    }
}

}  // namespace

// Members are initialised in the order the class declares them, so `_settings` has to stay
// declared before `_random`, which reads the seed from it. Without a seed, 8 random bytes are
// taken as 16 hexadecimal digits and parsed into 64 bits.
Backend::Backend(std::shared_ptr<const Content> content, const std::string& databaseUrl, BackendSettings settings,
                 Refusals* refusals)
    : _content(std::move(content)),
      _settings(std::move(settings)),
      _refusals(refusals),
      _database(databaseUrl),
      _random(_settings.drawSeed.value_or(std::stoull(SecureRandomHex(sizeof(std::uint64_t)), nullptr, 16))) {}

// Refusals arrive here as finished text and are committed like any answer; only failures of the
// storage or the server reach the handlers below.
std::string Backend::Answer(const PostedCall& call) {
    try {
        std::string answer = InTransaction(_database, kStorageAttempts, [&] {
            // An earlier attempt may have left pairs behind whose changes were rolled back.
            _endedFriendships.clear();
            return AnswerOrRefuse(call);
        });
        // Reached only after the commit, so listeners never hear of a friendship whose end was
        // undone.
        TellEndedFriendships();
        return answer;
    } catch (const StorageError& error) {
        // Not a refusal: a commit that failed may still have been applied, so the game must keep the request.
        spdlog::error("Storage failed in a backend call: {}", error.what());
        return ErrorText(Code::ServiceUnavailable, "the storage is unavailable", call.name);
    } catch (const std::exception& error) {
        spdlog::error("A backend call failed: {}", error.what());
        return ErrorText(Code::InternalError, "the server failed", call.name);
    }
}

void Backend::Checkpoint() {
    if (_database.IsPostgres()) return;
    try {
        _database.Value<std::int64_t>("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const StorageError& error) {
        spdlog::warn("The database could not be checkpointed: {}", error.what());
    }
}

// Tries all calls in one transaction, where each has its own savepoint and a refusal leaves the
// others standing. Any exception sends the whole group through `Answer`, one transaction per call.
// Should the shared commit have been applied despite the error, changing calls then find their
// stored answers and are not applied twice.
std::vector<std::string> Backend::AnswerTogether(std::span<const PostedCall> calls) {
    const auto answerEach = [&](auto answer) {
        std::vector<std::string> answers;
        for (const PostedCall& call : calls) {
            answers.push_back((this->*answer)(call));
        }
        return answers;
    };
    // One call gains nothing from sharing, and an empty span falls through to an empty result.
    if (calls.size() > 1) {
        try {
            // A single attempt is enough, as the fallback below retries each call by itself.
            auto answers = InTransaction(_database, 1, [&] {
                _endedFriendships.clear();
                return answerEach(&Backend::AnswerOrRefuse);
            });
            TellEndedFriendships();
            return answers;
        } catch (const std::exception& error) {
            spdlog::warn("Answering {} calls one by one after: {}", calls.size(), error.what());
        }
    }
    return answerEach(&Backend::Answer);
}

// Needs an open transaction. Exceptions other than `Refusal` and `JsonError` pass through and end
// that transaction, including the calls of a group already answered in it.
std::string Backend::AnswerOrRefuse(const PostedCall& call) {
    // Stays a placeholder until `FindHandler` has accepted the name, so the refusal log shows only
    // names from the handler table.
    std::string_view callName = "an unknown call";
    const auto refuse = [&](Code code, const char* message) {
        // This undoes the call's writes but leaves the savepoint itself in place, which is why the
        // RELEASE at the end is right for refused calls as well.
        _database.Execute("ROLLBACK TO SAVEPOINT one_call");
        if (_refusals) {
            const PlayFabError error{code, message};
            _refusals->Note(code == Code::NotAuthenticated ? RefusalKind::UnknownSession : RefusalKind::Call, call.peer,
                            fmt::format("{}, {}: {}", callName, error.CodeName(), message));
        }
        return ErrorText(code, message, call.name);
    };
    _database.Execute("SAVEPOINT one_call");
    std::string answer;
    try {
        const Handler handler = FindHandler(call.name);
        callName = call.name;
        // The size is checked before any parsing. A body that is too large and one that cannot be
        // read both give an empty envelope and the same refusal.
        const auto envelope =
            call.body.size() <= kMaxRequestBytes ? ReadUntrusted<RequestEnvelope>(call.body) : std::nullopt;
        RefuseUnless(envelope.has_value(), Code::InvalidRequest, "the body is not a request");
        // The clock is read once, so all steps of a call work with the same `now`. `playerId`
        // starts empty and is set in `Dispatch`.
        CallContext context{_database, *_content, _settings, _random, _settings.clock(), envelope->requestId};
        answer = handler(context, *envelope);
        // Taken over only when the handler has returned, so a refused call contributes no pairs.
        for (std::string& other : context.endedFriendships) {
            _endedFriendships.emplace_back(context.playerId, std::move(other));
        }
    } catch (const Refusal& refusal) {
        answer = refuse(refusal.code, refusal.what());
    } catch (const JsonError& error) {
        answer = refuse(Code::InvalidRequest, error.what());
    }
    // Folds the call into the surrounding transaction; nothing is durable before that commits.
    _database.Execute("RELEASE SAVEPOINT one_call");
    return answer;
}

// The list is emptied before the first callback runs, so no pair is told twice and the loop walks
// over a vector of its own.
void Backend::TellEndedFriendships() {
    for (const auto& [oneId, otherId] : std::exchange(_endedFriendships, {})) {
        if (_settings.onFriendshipEnded) {
            _settings.onFriendshipEnded(oneId, otherId);
        }
    }
}

// An unknown token yields an empty optional, which equals no string, not even an empty `playerId`.
// Storage failure counts as no.
bool Backend::IsRealtimeToken(const std::string& playerId, const std::string& token) {
    try {
        return InTransaction(_database, kStorageAttempts, [&] {
            return HolderOfSecret(_database, kRealtimeSecret, token, _settings.clock()) == playerId;
        });
    } catch (const StorageError& error) {
        spdlog::error("Storage failed in a token check: {}", error.what());
        return false;
    }
}

// Compares digests, since that is the form in which `players` keeps the device.
bool Backend::HoldsDevice(const std::string& deviceId) {
    try {
        return InTransaction(_database, kStorageAttempts, [&] {
            return _database.Value<int>("SELECT 1 FROM players WHERE device_digest = ?", Digest(deviceId)).has_value();
        });
    } catch (const StorageError& error) {
        spdlog::error("Storage failed in a device check: {}", error.what());
        return false;
    }
}

// The friends are read once and the filtering happens outside the transaction. The result keeps
// the order of `ids`, and an id listed twice comes back twice.
std::vector<std::string> Backend::FriendsAmong(const std::string& playerId, const std::vector<std::string>& ids) {
    try {
        const auto friends =
            InTransaction(_database, kStorageAttempts, [&] { return ConfirmedFriendsOf(_database, playerId); });
        std::vector<std::string> found;
        std::ranges::copy_if(ids, std::back_inserter(found),
                             [&](const std::string& id) { return friends.contains(id); });
        return found;
    } catch (const StorageError& error) {
        spdlog::error("Storage failed in a friends check: {}", error.what());
        return {};
    }
}

// Reads both tables in one transaction. A player without a medals row is shown with 0.
std::optional<ShownPlayer> Backend::ShownPlayerOf(const std::string& playerId) {
    try {
        return InTransaction(_database, kStorageAttempts, [&]() -> std::optional<ShownPlayer> {
            const auto rows = _database.Rows<std::string, std::string>(
                "SELECT display_name, avatar_url FROM players WHERE id = ?", playerId);
            if (rows.empty()) {
                return std::nullopt;
            }
            const auto medals =
                _database.Value<int>("SELECT amount FROM statistic_values WHERE player_id = ? AND name = ?", playerId,
                                     std::string(kMedalsStatistic));
            const auto& [name, avatar] = rows.front();
            return ShownPlayer{name, avatar, medals.value_or(0)};
        });
    } catch (const StorageError& error) {
        spdlog::error("Storage failed in a look-up of what players are shown: {}", error.what());
        return std::nullopt;
    }
}

// The second attempt keeps a connection that was lost since the last call from being reported as
// an unreachable storage.
bool Backend::IsStorageReachable() {
    try {
        return InTransaction(_database, 2, [&] { return _database.Value<int>("SELECT 1").has_value(); });
    } catch (const StorageError& error) {
        spdlog::error("Storage failed in the health check: {}", error.what());
        return false;
    }
}

}  // namespace server
