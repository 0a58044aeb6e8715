/*
 * Calls backend functions by name and copies the log lines they return into the local log.
 * ExecuteFunction is the plain path, and the availability check and the currency upload go through
 * it. ClaimFromFunction adds a request id that is saved before sending and kept until an answer is
 * accepted, so that repeating an unanswered claim reuses the same id.
 */
#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"
#include "player/save/SaveDataManager.h"

namespace player {
namespace {

void SendFunctionCall(const protocol::ExecuteCloudScriptRequest& call, ResultAction<protocol::FunctionAnswer> onAnswer,
                      ErrorAction onError, std::string requestID = {}) {
    // The name is copied because call may be a temporary that is gone by the time the answer
    // arrives.
    const auto logAndAnswer = [name = call.FunctionName, onAnswer](const protocol::FunctionAnswer& answer) {
        for (const std::string& line : answer.Logs) spdlog::info("{}: {}", name, line);
        RunIfSet(onAnswer, answer);
    };
    platform::BackendClient::Instance().Send(nullptr, call, logAndAnswer, std::move(onError), std::move(requestID));
}

}  // namespace

void PlayFabManager::ExecuteFunction(const std::string& name, protocol::Json parameter,
                                     ResultAction<protocol::FunctionAnswer> onAnswer, ErrorAction onError) {
    SendFunctionCall({name, std::move(parameter)}, std::move(onAnswer), std::move(onError));
}

void PlayFabManager::ClaimFromFunction(const std::string& name, protocol::Json parameter,
                                       ResultAction<protocol::FunctionAnswer> onAnswer, ErrorAction onError) {
    PlayerProfile& account = *PlayerProfile::Instance();
    // The parameter is part of the key, so one function claimed with two different parameters
    // counts as two separate claims.
    const std::string claim = name + protocol::DumpJson(parameter);
    // try_emplace keeps an id that is already stored. If the first attempt ended in an error, its
    // entry is still here and the retry goes out under the old id, not the new one generated for
    // this call.
    const std::string requestID =
        account.UnansweredClaims.try_emplace(claim, platform::BackendClient::NewRequestId()).first->second;
    // Saved before the request leaves, so a claim cut off by a restart can still be repeated under
    // its id.
    account.PartialSave("UnansweredClaims");
    SaveDataManager::Instance()->Commit();

    // Two claims in flight share their id and so their answer, which only the first may take.
    const auto takeOnce = [&account, claim, requestID, onAnswer](const protocol::FunctionAnswer& answer) {
        const auto open = account.UnansweredClaims.find(claim);
        // A later answer to the same claim finds the entry gone, or replaced under a new id, and
        // passes on an empty answer: its caller is still called back but has nothing to take.
        if (open == account.UnansweredClaims.end() || open->second != requestID) return onAnswer({});
        // Erased before onAnswer runs, so a claim repeated from inside that callback starts with a
        // fresh id.
        account.UnansweredClaims.erase(open);
        account.PartialSave("UnansweredClaims");
        onAnswer(answer);
    };
    SendFunctionCall({name, std::move(parameter)}, takeOnce, std::move(onError), requestID);
}

void PlayFabManager::IsBackendAvailable(Action onAvailable, Action onUnavailable) {
    const auto onError = [onUnavailable](const protocol::PlayFabError& error) {
        spdlog::error("Backend Unreachable:\n{}", error.Report());
        RunIfSet(onUnavailable);
    };
    // Any answer counts as available, because its content is ignored.
    ExecuteFunction("GetServerTime", protocol::Json::object(), IgnoringResult(std::move(onAvailable)), onError);
}

void PlayFabManager::UpdateCurrenciesAbsolute(Action onSuccess, ErrorAction onError) {
    PlayerProfile& account = *PlayerProfile::Instance();
    protocol::Json balances = protocol::Json::array();
    for (const auto type : {ECurrencyType::eSoft, ECurrencyType::eHard, ECurrencyType::eEnergy}) {
        // Builds full balances, not differences, for instance [{"id":"SC","amount":120}, ...]. The
        // finished array is sent as text inside the parameter.
        balances.push_back({{"id", GetBackendCurrencyCode(type)}, {"amount", account.GetCurrencyByType(type)}});
    }
    account.DropPendingCurrencyChanges();  // The balances sent include them.
    ExecuteFunction("UpdateCurrencies", {{"PlayfabID", _playerID}, {"Currencies", protocol::DumpJson(balances)}},
                    IgnoringResult(std::move(onSuccess)), std::move(onError));
}

}  // namespace player
