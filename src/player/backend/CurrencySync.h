#pragma once

#include <deque>
#include <optional>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "player/backend/BackendTypes.h"
#include "protocol/backend/EconomyCalls.h"

namespace player {

/// Keeps the wallet and the backend's balances in step, so that nothing is lost and nothing counts twice.
///
/// Jobs run one at a time. A push is stored with its request id before it is sent, and is repeated, across restarts
/// too, until the backend has answered it. No balance is read before that, since it may or may not include the push.
class CurrencySync {
public:
    struct Job {
        bool pushPendingChanges = false;
        ResultAction<protocol::UserInventory> onSuccess;
        ErrorAction onError;
    };

    /// `host` runs the jobs.
    explicit CurrencySync(engine::Component& host) : _host(host) {}

    void Enqueue(Job job);
    bool IsIdle() const { return _jobs.empty(); }

private:
    using Failure = std::optional<protocol::PlayFabError>;

    engine::Routine RunJobs();
    static engine::Routine Run(Job job);
    static engine::Routine PushPendingChanges(Failure& failure);
    static engine::Routine CompletePushInFlight(Failure& failure);

    engine::Component& _host;
    std::deque<Job> _jobs;  // The front one is running.
};

}  // namespace player
