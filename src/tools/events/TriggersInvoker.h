#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/events/TriggerModelBase.h"

class QObject;

namespace tools {

/// The triggers of one event.
class TriggersInvoker {
public:
    /// Replaces a trigger of the same identifier and goes behind those of equal priority.
    void SubscribeTrigger(TriggerModelBase& trigger);
    void UnSubscribeTrigger(const TriggerModelBase& trigger);

    /// Runs the eligible triggers by priority, up to the first that is not parallel. Eligibility is fixed before any
    /// of them runs, so their actions may raise events and change subscriptions freely.
    void InvokeTrigger(const GeneralEventParams& triggerer);
    /// Runs the raiser's continuation that the trigger took over, if any.
    void NotifyTriggerFinished(const TriggerModelBase& trigger);

    /// Calls the action whenever a trigger with that identifier fires, whatever its event, while the owner lives.
    static void RegisterOnTriggerInvoked(const std::string& triggerID, QObject* owner, std::function<void()> action);
    static void UnRegisterOnTriggerInvoked(const std::string& triggerID, QObject* owner);

private:
    std::vector<Relocatable::Address> EligibleByPriority(const GeneralEventParams& triggerer) const;

    std::vector<Relocatable::Address> _triggers;
    std::map<std::string, std::function<void()>> _onTriggerFinish;
};

}  // namespace tools
