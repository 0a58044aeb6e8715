/*
 * Sends a promotional code to a backend function and turns the answer into a rewards bundle or a
 * failure, granting nothing itself.
 */
#include "player/codes/VZCodeInputHandler.h"

#include "player/backend/FunctionResult.h"
#include "player/backend/PlayFabManager.h"
#include "store/analytics/GameplayEvents.h"

namespace player {

void VZCodeInputHandler::SendCode(const std::string& code, ResultAction<progression::RewardsBundle> onSuccess,
                                  Action onFail) {
    // Everything is captured by copy, as the answer comes after this function has returned. Both
    // callbacks are called without a check, so both must be set.
    const auto onAnswer = [=](const protocol::FunctionAnswer& answer) {
        const auto bundle = ReadFunctionResult<progression::RewardsBundle>(answer);
        // An answer that cannot be read as rewards counts as a refused code and is not recorded as
        // claimed.
        if (!bundle) return onFail();
        store::GameplayEvents::CodeClaimed(code);
        onSuccess(*bundle);
    };
    const auto onError = [onFail](const protocol::PlayFabError& error) {
        spdlog::error("{}", error.Report());
        onFail();
    };
    PlayFabManager::ClaimFromFunction("ClaimPromotionalCode",
                                      {{"PlayfabID", PlayFabManager::Instance()->PlayerID()}, {"code", code}}, onAnswer,
                                      onError);
}

}  // namespace player
