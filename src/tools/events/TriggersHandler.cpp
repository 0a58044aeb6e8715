/*
 * Routes each call to the invoker of its event, creating one on first use.
 */
#include "tools/events/TriggersHandler.h"

namespace tools {

void TriggersHandler::SubscribeTrigger(TriggerModelBase& trigger) {
    EventsTriggerers[trigger.Event].SubscribeTrigger(trigger);
}

void TriggersHandler::UnSubscribeTrigger(const TriggerModelBase& trigger) {
    // The list is found by the trigger's current `Event`, so that field must not change while the
    // trigger is subscribed.
    EventsTriggerers[trigger.Event].UnSubscribeTrigger(trigger);
}

void TriggersHandler::CallEvent(GameEvents eventType, const GeneralEventParams& eventParams) {
    EventsTriggerers[eventType].InvokeTrigger(eventParams);
}

void TriggersHandler::NotifyTriggerFinished(const TriggerModelBase& trigger) {
    EventsTriggerers[trigger.Event].NotifyTriggerFinished(trigger);
}

}  // namespace tools
