/*
 * Asks the backend for the player's compensations and sends the answer one of two ways: a result
 * that could be read goes to `received`, while an unreadable answer or a backend error goes to
 * `failure`.
 */
#include "player/compensation/VZCompensationChecker.h"

#include "player/backend/FunctionResult.h"
#include "player/backend/PlayFabManager.h"

namespace player {

void VZCompensationChecker::CheckForCompensation(ResultAction<Bundles> received, Action failure) {
    // The substitute holds its own copy of `received` and hands it an empty list, so the two
    // handlers below can call `failure` without testing it.
    if (!failure) failure = [received] { received({}); };

    const auto onAnswer = [received, failure](const protocol::FunctionAnswer& answer) {
        const auto bundles = ReadFunctionResult<Bundles>(answer);
        // The test is for a result, not for entries: a list that was read but is empty still goes
        // to `received`.
        bundles ? received(*bundles) : failure();
    };
    const auto onError = [failure](const protocol::PlayFabError& error) {
        spdlog::error("{}", error.Report());
        failure();
    };
    PlayFabManager::ClaimFromFunction("CheckForCompensation",
                                      {{"PlayfabID", PlayFabManager::Instance()->PlayerID()}, {"Platform", "Android"}},
                                      onAnswer, onError);
}

}  // namespace player
