/*
 * Decides when a trigger may join the bus, when it may react, and when it has fired often enough
 * to leave.
 */
#include "tools/events/TriggerModelBase.h"

namespace tools {

bool TriggerModelBase::ParamsSuccess(const GeneralEventParams& triggerer) const {
    return triggerer.ParamsSuccess(AdditionalParams);
}

void TriggerModelBase::SubscribeOnConditions() {
    // With a `TriggerCount` of 1 and one firing already counted, the trigger is not subscribed
    // again.
    const bool spent = TriggerCount >= 0 && IsSpentAt(GetTimesSeen());
    if (!spent && !IsBarred()) {
        SubscribeTrigger();
    }
}

void TriggerModelBase::InvokeTrigger(const GeneralEventParams& parameters) {
    const Address address = WeakAddress();
    // The copy keeps the function alive even if the action destroys the trigger that holds it.
    if (const auto action = OnTrigger) {
        action(parameters);
    }
    // The action may have moved or destroyed this trigger.
    if (auto* self = Resolve<TriggerModelBase>(address); self && self->IsSpentAt(self->UpdateTimesSeen())) {
        self->UnSubscribeTrigger();
    }
}

bool TriggerModelBase::HasShownOnlyBeforeTrigger() const {
    return ShowOnlyBefore.empty() || HasBeenShowBefore(ShowOnlyBefore);
}

bool TriggerModelBase::HasShownOnlyAfterTrigger() const {
    return ShowOnlyAfter.empty() || HasBeenShowBefore(ShowOnlyAfter);
}

bool TriggerModelBase::IsEligible(const GeneralEventParams& triggerer) const {
    // `ShowOnlyBefore` is tested again at each raise, since that trigger may have fired after this
    // one subscribed.
    return ParamsSuccess(triggerer) && HasShownOnlyAfterTrigger() && !IsBarred();
}

}  // namespace tools
