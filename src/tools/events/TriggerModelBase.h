#pragma once

#include <functional>
#include <string>

#include "tools/events/GameEvents.h"
#include "tools/events/GeneralEventParams.h"
#include "tools/events/Relocatable.h"

namespace tools {

/// A reaction to a game event. It belongs to its owner: the bus follows it when it is moved, forgets it when it is
/// destroyed, and does not know its copies.
class TriggerModelBase : public Relocatable {
public:
    std::string TriggerID;
    GameEvents Event = GameEvents::None;
    std::function<void(const GeneralEventParams&)> OnTrigger;
    int Priority = 0;            ///< Higher runs first.
    bool Parallel = false;       ///< When false, the dispatch of the event ends with this trigger.
    std::string ShowOnlyBefore;  ///< Eligible only while that trigger has never fired.
    std::string ShowOnlyAfter;   ///< Eligible only once that trigger has fired.
    int TriggerCount = -1;       ///< The most firings in the player's whole history; negative is unlimited.
    ParamValues AdditionalParams;

    virtual bool ParamsSuccess(const GeneralEventParams& triggerer) const;
    /// Subscribes unless the trigger is spent or barred by `ShowOnlyBefore`.
    virtual void SubscribeOnConditions();
    virtual int GetTimesSeen() const = 0;
    virtual bool HasBeenShowBefore(const std::string& triggerID) const = 0;
    virtual void SubscribeTrigger() = 0;
    virtual void UnSubscribeTrigger() = 0;
    /// Records one more firing and returns the count to compare with `TriggerCount`.
    virtual int UpdateTimesSeen() = 0;

    /// Runs `OnTrigger`, then counts the firing and unsubscribes a spent trigger.
    void InvokeTrigger(const GeneralEventParams& parameters);
    /// Both are true for an empty identifier.
    bool HasShownOnlyBeforeTrigger() const;
    bool HasShownOnlyAfterTrigger() const;
    bool IsEligible(const GeneralEventParams& triggerer) const;

protected:
    TriggerModelBase() = default;
    TriggerModelBase(const TriggerModelBase&) = default;
    TriggerModelBase(TriggerModelBase&&) noexcept = default;
    TriggerModelBase& operator=(const TriggerModelBase&) = default;
    TriggerModelBase& operator=(TriggerModelBase&&) noexcept = default;
    virtual ~TriggerModelBase() = default;

private:
    bool IsBarred() const { return !ShowOnlyBefore.empty() && HasShownOnlyBeforeTrigger(); }
    bool IsSpentAt(int timesSeen) const { return TriggerCount >= 0 && timesSeen >= TriggerCount; }
};

/// The owner of a trigger.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void SetupTrigger() = 0;
    virtual void InvokeTrigger(const GeneralEventParams& parameters) = 0;
    virtual void NotifyTriggerFinished() = 0;
};

}  // namespace tools
