#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"

namespace player {

void PlayFabManager::ExecuteFunction(const std::string& name, protocol::Json parameter,
                                     ResultAction<protocol::FunctionAnswer> onAnswer, ErrorAction onError) {
    const auto logAndAnswer = [name, onAnswer](const protocol::FunctionAnswer& answer) {
        for (const std::string& line : answer.Logs) spdlog::info("{}: {}", name, line);
        RunIfSet(onAnswer, answer);
    };
    SendRequest(protocol::ExecuteCloudScriptRequest{name, std::move(parameter)}, logAndAnswer, std::move(onError));
}

void PlayFabManager::IsBackendAvailable(Action onAvailable, Action onUnavailable) {
    const auto onError = [onUnavailable](const protocol::PlayFabError& error) {
        spdlog::error("Backend Unreachable:\n{}", error.Report());
        RunIfSet(onUnavailable);
    };
    ExecuteFunction("GetServerTime", protocol::Json::object(), IgnoringResult(std::move(onAvailable)), onError);
}

void PlayFabManager::UpdateCurrenciesAbsolute(Action onSuccess, ErrorAction onError) {
    PlayerProfile& account = *PlayerProfile::Instance();
    protocol::Json balances = protocol::Json::array();
    for (const auto type : {ECurrencyType::eSoft, ECurrencyType::eHard, ECurrencyType::eEnergy}) {
        balances.push_back({{"id", GetBackendCurrencyCode(type)}, {"amount", account.GetCurrencyByType(type)}});
    }
    account.DropPendingCurrencyChanges();  // The balances sent include them.
    ExecuteFunction("UpdateCurrencies", {{"PlayfabID", _playerID}, {"Currencies", protocol::DumpJson(balances)}},
                    IgnoringResult(std::move(onSuccess)), std::move(onError));
}

}  // namespace player
