#pragma once

#include <map>
#include <memory>

#include "tools/events/TriggerCounters.h"
#include "tools/events/TriggersInvoker.h"

namespace tools {

/// The game-event bus. The game's one bus is `EventsManager::Instance()`.
class TriggersHandler {
public:
    void SubscribeTrigger(TriggerModelBase& trigger);
    void UnSubscribeTrigger(const TriggerModelBase& trigger);
    /// The reacting triggers have run when this returns.
    void CallEvent(GameEvents eventType, const GeneralEventParams& eventParams = {});
    /// The trigger's owner reports that its reaction is over, which lets a waiting raiser go on.
    void NotifyTriggerFinished(const TriggerModelBase& trigger);

    TriggerCounters& Counters() { return *_counters; }
    void SetCounters(std::unique_ptr<TriggerCounters> counters) { _counters = std::move(counters); }

private:
    std::map<GameEvents, TriggersInvoker> EventsTriggerers;
    std::unique_ptr<TriggerCounters> _counters = std::make_unique<TriggerCounters>();
};

}  // namespace tools
