/*
 * Ties each configured funnel step to a game event through a trigger limited to one firing, which
 * reports the step through `GeneralEvents`.
 */
#include "store/analytics/UniqueEventAnalytic.h"

#include "store/analytics/GeneralEvents.h"
#include "tools/events/EventsManager.h"

namespace store {

void UniqueEventAnalytic::SetupTrigger() {
    Trigger = tools::GameTriggerBase::CreateExecuteAlways(
        _eventType, protocol::EnumName(eftueFunnelEventNames),
        [this](const tools::GeneralEventParams& parameters) { InvokeTrigger(parameters); });
    Trigger.TriggerCount = 1;
    // Count and conditions are set before subscribing, so the trigger is complete when it goes
    // live.
    for (const StringTuple& condition : additionalParams) {
        Trigger.AdditionalParams[condition.Item1] = condition.Item2;
    }
    Trigger.SubscribeOnConditions();
}

void UniqueEventAnalytic::InvokeTrigger(const tools::GeneralEventParams&) {
    GeneralEvents::FTUEFunnelByNameEvent(eftueFunnelEventNames);
}

void UniqueEventAnalytic::NotifyTriggerFinished() {
    tools::EventsManager::Instance()->NotifyTriggerFinished(Trigger);
}

void UniqueEventAnalyticConfig::RegisterUniqueAnalytics() {
    for (UniqueEventAnalytic& analytic : Analytics) {
        analytic.SetupTrigger();
    }
}

}  // namespace store
