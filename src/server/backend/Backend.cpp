#include "server/backend/Backend.h"

#include "protocol/backend/Envelope.h"
#include "protocol/backend/UntrustedJson.h"
#include "server/backend/Accounts.h"
#include "server/backend/Economy.h"
#include "server/backend/Friends.h"
#include "server/backend/Functions.h"
#include "server/backend/Refusals.h"
#include "server/backend/Secrets.h"
#include "server/backend/Statistics.h"
#include "server/backend/StoredData.h"

namespace server {

using namespace protocol;

namespace {

constexpr int kStorageAttempts = 4;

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

std::string ResultText(Json result) {
    Json answer;
    answer["result"] = std::move(result);
    return DumpJson(answer);
}

std::string ErrorText(Code code, const std::string& message, const std::string& callName) {
    return ToJsonText(AnswerEnvelope{nullptr, PlayFabError{code, message, callName}});
}

/// Runs a changing call unless its request id has been answered, in which case that answer is given again.
std::string AnswerOnce(CallContext& context, std::string_view callName, const std::function<std::string()>& answer) {
    RequireShortText(context.requestId, "the request id");
    Database& database = context.database;
    if (database.IsPostgres()) {  // SQLite has one writer at a time anyway.
        database.Value<int>("SELECT 1 FROM players WHERE id = ? FOR NO KEY UPDATE", context.playerId);
    }
    const auto earlier = database.Rows<std::string, std::string>(
        "SELECT call_name, body FROM answers WHERE player_id = ? AND request_id = ?", context.playerId,
        context.requestId);
    if (!earlier.empty()) {
        RefuseUnless(std::get<0>(earlier.front()) == callName, Code::InvalidRequest,
                     "the request id is another call's");
        return std::get<1>(earlier.front());
    }
    std::string body = answer();
    database.Execute("INSERT INTO answers VALUES (?, ?, ?, ?, ?)", context.playerId, context.requestId, callName,
                     context.now.Ticks, body);
    return body;
}

template <class Request>
std::string Dispatch(CallContext& context, const RequestEnvelope& envelope) {
    if constexpr (!std::same_as<Request, LoginWithAndroidDeviceIDRequest>) {
        auto playerId = HolderOfSecret(context.database, kSessionSecret, envelope.session, context.now);
        RefuseUnless(playerId.has_value(), Code::NotAuthenticated, "the session is unknown or has expired");
        context.playerId = std::move(*playerId);
    }
    const auto request = FromJson<Request>(envelope.arguments);
    const auto answer = [&] { return ResultText(ToJson(Serve(context, request))); };
    return IsChanging(request) ? AnswerOnce(context, Request::CallName, answer) : answer();
}

using Handler = std::string (*)(CallContext&, const RequestEnvelope&);

template <class... Request>
std::map<std::string_view, Handler> HandlersOf() {
    return {{Request::CallName, Dispatch<Request>}...};
}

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
            database.Rollback();
            throw;
        }
    }
}

}  // namespace

Backend::Backend(std::shared_ptr<const Content> content, const std::string& databaseUrl, BackendSettings settings)
    : _content(std::move(content)),
      _settings(std::move(settings)),
      _database(databaseUrl),
      _random(_settings.drawSeed.value_or(std::stoull(SecureRandomHex(sizeof(std::uint64_t)), nullptr, 16))) {}

std::string Backend::Answer(const PostedCall& call) {
    try {
        return InTransaction(_database, kStorageAttempts, [&] { return AnswerOrRefuse(call); });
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

std::vector<std::string> Backend::AnswerTogether(std::span<const PostedCall> calls) {
    const auto answerEach = [&](auto answer) {
        std::vector<std::string> answers;
        for (const PostedCall& call : calls) {
            answers.push_back((this->*answer)(call));
        }
        return answers;
    };
    if (calls.size() > 1) {
        try {
            return InTransaction(_database, 1, [&] { return answerEach(&Backend::AnswerOrRefuse); });
        } catch (const std::exception& error) {
            spdlog::warn("Answering {} calls one by one after: {}", calls.size(), error.what());
        }
    }
    return answerEach(&Backend::Answer);
}

std::string Backend::AnswerOrRefuse(const PostedCall& call) {
    std::string_view callName = "an unknown call";
    const auto refuse = [&](Code code, const char* message) {
        _database.Execute("ROLLBACK TO SAVEPOINT one_call");
        if (!call.peer.empty()) {
            const PlayFabError error{code, message};
            Refusals::Log().Note(code == Code::NotAuthenticated ? RefusalKind::UnknownSession : RefusalKind::Call,
                                 call.peer, fmt::format("{}, {}: {}", callName, error.CodeName(), message));
        }
        return ErrorText(code, message, call.name);
    };
    _database.Execute("SAVEPOINT one_call");
    std::string answer;
    try {
        const Handler handler = FindHandler(call.name);
        callName = call.name;
        const auto envelope =
            call.body.size() <= kMaxRequestBytes ? ReadUntrusted<RequestEnvelope>(call.body) : std::nullopt;
        RefuseUnless(envelope.has_value(), Code::InvalidRequest, "the body is not a request");
        CallContext context{_database, *_content, _settings, _random, _settings.clock(), envelope->requestId};
        answer = handler(context, *envelope);
    } catch (const Refusal& refusal) {
        answer = refuse(refusal.code, refusal.what());
    } catch (const JsonError& error) {
        answer = refuse(Code::InvalidRequest, error.what());
    }
    _database.Execute("RELEASE SAVEPOINT one_call");
    return answer;
}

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

bool Backend::IsStorageReachable() {
    try {
        return InTransaction(_database, 2, [&] { return _database.Value<int>("SELECT 1").has_value(); });
    } catch (const StorageError& error) {
        spdlog::error("Storage failed in the health check: {}", error.what());
        return false;
    }
}

}  // namespace server
