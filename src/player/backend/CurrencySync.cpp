/*
 * Works through a queue of jobs that send wallet changes to the backend and take its balances
 * back. A job first finishes any push left in flight, then, if asked to, pushes the pending change
 * of one currency after another, and finally reads the inventory into the profile. The push record
 * lives in PlayerProfile, not here, so it outlasts the queue.
 */
#include "player/backend/CurrencySync.h"

#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"
#include "player/save/SaveDataManager.h"

namespace player {
namespace {

constexpr ECurrencyType kHeldCurrencies[] = {ECurrencyType::eSoft, ECurrencyType::eHard, ECurrencyType::eEnergy};

/// The other errors say nothing about the amount, nor about whether an earlier attempt was applied.
bool IsRefusalOfPush(const protocol::PlayFabError& error) {
    using enum protocol::PlayFabErrorCode;
    return error.code != ServiceUnavailable && error.code != NotAuthenticated && error.code != InternalError;
}

// The sign picks the request and the backend gets the magnitude: -30 is sent as a subtraction of
// 30. A repeat carries the stored request id again instead of a new one.
BackendReply<protocol::CurrencyBalance> SendPush(const CurrencyPush& push) {
    const std::string code = PlayFabManager::GetBackendCurrencyCode(push.type);
    return push.amount > 0
               ? AskBackend(protocol::AddUserVirtualCurrencyRequest{code, push.amount}, push.requestID)
               : AskBackend(protocol::SubtractUserVirtualCurrencyRequest{code, -push.amount}, push.requestID);
}

void TakeBalances(const protocol::UserInventory& inventory) {
    for (const ECurrencyType type : kHeldCurrencies) {
        const auto balance = inventory.VirtualCurrency.find(PlayFabManager::GetBackendCurrencyCode(type));
        // A currency missing from the answer keeps its local balance.
        if (balance != inventory.VirtualCurrency.end()) {
            PlayerProfile::Instance()->SetCurrencyFromBackend(type, balance->second);
        }
    }
}

}  // namespace

void CurrencySync::Enqueue(Job job) {
    _jobs.push_back(std::move(job));
    // A size of 1 means the queue was empty and nothing is running. The front job is removed only
    // after its callbacks, so a job enqueued from a callback joins the running loop instead of
    // starting a second one.
    if (_jobs.size() == 1) _host.StartCoroutine(RunJobs());
}

engine::Routine CurrencySync::RunJobs() {
    while (!_jobs.empty()) {
        co_await Run(_jobs.front());
        _jobs.pop_front();
    }
}

engine::Routine CurrencySync::Run(Job job) {
    Failure failure;
    co_await CompletePushInFlight(failure);
    if (job.pushPendingChanges) co_await PushPendingChanges(failure);
    // `failure` is set whenever a push is still in flight, because CompletePushInFlight leaves one
    // there only after storing its error.
    if (PlayerProfile::Instance()->CurrencyPushInFlight()) co_return RunIfSet(job.onError, *failure);

    const auto inventory = AskBackend(protocol::GetUserInventoryRequest{});
    co_await inventory;
    if (inventory.Failed()) co_return RunIfSet(job.onError, inventory.Error());

    TakeBalances(inventory.Value());
    // After a refused push the balances have been taken over, yet a job that was to push reports
    // the error. A job that only reads counts as a success.
    if (failure && job.pushPendingChanges) co_return RunIfSet(job.onError, *failure);
    RunIfSet(job.onSuccess, inventory.Value());
}

engine::Routine CurrencySync::PushPendingChanges(Failure& failure) {
    PlayerProfile& account = *PlayerProfile::Instance();
    for (const ECurrencyType type : kHeldCurrencies) {
        const int amount = account.GetCurrencyUpdateByType(type);
        // Once a push stays unanswered, the remaining currencies are left for a later job, as the
        // profile holds one push at a time.
        if (amount == 0 || account.CurrencyPushInFlight()) continue;
        account.BeginCurrencyPush({platform::BackendClient::NewRequestId(), type, amount});
        // Must come before the sending, so that a restart finds the same request id and repeats
        // the push instead of making a new one.
        SaveDataManager::Instance()->Commit();
        co_await CompletePushInFlight(failure);
    }
}

engine::Routine CurrencySync::CompletePushInFlight(Failure& failure) {
    PlayerProfile& account = *PlayerProfile::Instance();
    if (!account.CurrencyPushInFlight()) co_return;

    const auto reply = SendPush(*account.CurrencyPushInFlight());
    co_await reply;
    if (reply.Failed()) {
        failure = reply.Error();
        if (!IsRefusalOfPush(*failure)) co_return;
        spdlog::error(
            "Error changing backend currency: '{}'. Now will override the Currency values with the Backend info",
            failure->message);
    } else {
        spdlog::debug("Backend currency {0} updated!! New balance: {1}", reply.Value().VirtualCurrency,
                      reply.Value().Balance);
    }
    // Reached after a success and after a refusal. A refused change is given up, and the balances
    // read next replace the local ones.
    account.SettleCurrencyPush();
}

}  // namespace player
