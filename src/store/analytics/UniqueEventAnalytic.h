#pragma once

#include <string>
#include <vector>

#include "store/analytics/EFTUEFunnelEventNames.h"
#include "tools/events/GameTriggerBase.h"

namespace store {

/// A parameter that the game event must carry, and its value.
struct StringTuple {
    std::string Item1;
    std::string Item2;
};
BOOST_DESCRIBE_STRUCT(StringTuple, (), (Item1, Item2))

/// A funnel step, reported on the first matching game event of a player's whole history.
struct UniqueEventAnalytic : tools::ITriggerHandler {
    EFTUEFunnelEventNames eftueFunnelEventNames = EFTUEFunnelEventNames::None;
    tools::GameEvents _eventType = tools::GameEvents::None;
    std::vector<StringTuple> additionalParams;
    tools::GameTriggerBase Trigger;

    /// The record must stay where it is from here on.
    void SetupTrigger() override;
    void InvokeTrigger(const tools::GeneralEventParams& parameters) override;
    void NotifyTriggerFinished() override;
};
BOOST_DESCRIBE_STRUCT(UniqueEventAnalytic, (), (eftueFunnelEventNames, _eventType, additionalParams))

struct UniqueEventAnalyticConfig {
    std::vector<UniqueEventAnalytic> Analytics;

    void RegisterUniqueAnalytics();
};
BOOST_DESCRIBE_STRUCT(UniqueEventAnalyticConfig, (), (Analytics))

}  // namespace store
