/*
 * Keeps the subscribers of an event as weak addresses and runs the eligible ones by priority.
 * Parallel triggers run one after another until the first that is not parallel, which ends the
 * dispatch and holds the raiser's continuation until its owner reports the end.
 */
#include "tools/events/TriggersInvoker.h"

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

namespace tools {
namespace {

// Keyed by trigger ID alone, so a listener need not know which event the trigger reacts to.
struct InvokedListeners : std::map<std::string, engine::Event<>> {};

TriggerModelBase* TriggerAt(const Relocatable::Address& address) {
    return Relocatable::Resolve<TriggerModelBase>(address);
}

}  // namespace

void TriggersInvoker::SubscribeTrigger(TriggerModelBase& trigger) {
    // Sweeps out expired addresses and any trigger with the same ID, so an ID occurs once per list
    // and the newest subscriber wins.
    std::erase_if(_triggers, [&](const auto& address) {
        const TriggerModelBase* other = TriggerAt(address);
        return !other || other->TriggerID == trigger.TriggerID;
    });
    _triggers.push_back(trigger.WeakAddress());
}

void TriggersInvoker::UnSubscribeTrigger(const TriggerModelBase& trigger) {
    // Compares the object itself, not its ID, so a copy cannot unsubscribe the original.
    std::erase_if(_triggers, [&](const auto& address) { return TriggerAt(address) == &trigger; });
}

std::vector<Relocatable::Address> TriggersInvoker::EligibleByPriority(const GeneralEventParams& triggerer) const {
    std::vector<Relocatable::Address> eligible;
    for (const auto& address : _triggers) {
        if (const TriggerModelBase* trigger = TriggerAt(address); trigger && trigger->IsEligible(triggerer)) {
            eligible.push_back(address);
        }
    }
    // Stable, so equal priorities keep subscription order: 0, 5, 5 becomes 5, 5, 0 with the two
    // fives in their old order.
    std::ranges::stable_sort(eligible, std::greater(),
                             [](const auto& address) { return TriggerAt(address)->Priority; });
    return eligible;
}

void TriggersInvoker::InvokeTrigger(const GeneralEventParams& triggerer) {
    // The list is fixed before anything runs, so a trigger subscribed by an action waits for the
    // next raise.
    for (const auto& address : EligibleByPriority(triggerer)) {
        TriggerModelBase* trigger = TriggerAt(address);
        // An earlier action may have destroyed this trigger.
        if (!trigger) {
            continue;
        }
        // Copied because the trigger may be gone once its action has run.
        const std::string id = trigger->TriggerID;
        const bool parallel = trigger->Parallel;
        if (!parallel && triggerer.OnTriggerFinish) {
            // Stored before the action runs, as the action may report its end at once.
            _onTriggerFinish[id] = triggerer.OnTriggerFinish;
        }
        trigger->InvokeTrigger(triggerer);
        engine::PerRun<InvokedListeners>()[id].Raise();
        if (!parallel) {
            return;
        }
    }
    // Reached only when no trigger that is not parallel ran, so the continuation is not also
    // waiting for a report.
    if (triggerer.CallOnTriggerFinishAlways && triggerer.OnTriggerFinish) {
        triggerer.OnTriggerFinish();
    }
}

void TriggersInvoker::NotifyTriggerFinished(const TriggerModelBase& trigger) {
    // Taken out first, because the continuation may raise this event again and leave a new one.
    if (const auto entry = _onTriggerFinish.extract(trigger.TriggerID)) {
        // Nothing waiting gives an empty node, so a repeated report does nothing.
        entry.mapped()();
    }
}

void TriggersInvoker::RegisterOnTriggerInvoked(const std::string& triggerID, QObject* owner,
                                               std::function<void()> action) {
    // Creates the entry if needed, so listeners may register before the trigger exists.
    engine::PerRun<InvokedListeners>()[triggerID].Subscribe(owner, std::move(action));
}

void TriggersInvoker::UnRegisterOnTriggerInvoked(const std::string& triggerID, QObject* owner) {
    engine::PerRun<InvokedListeners>()[triggerID].Unsubscribe(owner);
}

}  // namespace tools
