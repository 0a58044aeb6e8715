/*
 * Ties a trigger to the one shared bus, for its subscription as well as its counts. Counts are
 * kept by trigger ID, so triggers with the same ID share one count.
 */
#include "tools/events/GameTriggerBase.h"

#include <limits>

#include "tools/events/EventsManager.h"

namespace tools {

GameTriggerBase GameTriggerBase::CreateExecuteAlways() {
    GameTriggerBase trigger;
    // The highest possible value sorts ahead of lower ones; equals keep their subscription order.
    trigger.Priority = std::numeric_limits<int>::max();
    trigger.Parallel = true;
    return trigger;
}

GameTriggerBase GameTriggerBase::CreateExecuteAlways(GameEvents event, std::string triggerID,
                                                     std::function<void(const GeneralEventParams&)> onTrigger) {
    GameTriggerBase trigger = CreateExecuteAlways();
    trigger.Event = event;
    trigger.TriggerID = std::move(triggerID);
    trigger.OnTrigger = std::move(onTrigger);
    return trigger;
}

int GameTriggerBase::GetTimesSeen() const {
    return EventsManager::Instance()->Counters().TimesSeen(TriggerID);
}

bool GameTriggerBase::HasBeenShowBefore(const std::string& triggerID) const {
    // A manual count of 0 does not settle the answer: the shared counters are still asked.
    return (IncrementTimesSeenManually && GetManualTimesSeen(triggerID) > 0) ||
           EventsManager::Instance()->Counters().TimesSeen(triggerID) > 0;
}

void GameTriggerBase::SubscribeTrigger() {
    EventsManager::Instance()->SubscribeTrigger(*this);
}

void GameTriggerBase::UnSubscribeTrigger() {
    EventsManager::Instance()->UnSubscribeTrigger(*this);
}

int GameTriggerBase::UpdateTimesSeen() {
    // Unlimited triggers leave no count, so this function gives `HasBeenShowBefore` nothing to
    // find for them.
    if (TriggerCount < 1) {
        return 0;
    }
    return IncrementTimesSeenManually ? ManualUpdateTimesSeen()
                                      : EventsManager::Instance()->Counters().Increment(TriggerID);
}

}  // namespace tools
