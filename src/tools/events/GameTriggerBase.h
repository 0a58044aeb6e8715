#pragma once

#include <functional>
#include <string>

#include "tools/events/TriggerModelBase.h"

namespace tools {

/// The game's trigger. Firings of a limited trigger are counted in the player's profile, so that a one-time reaction
/// stays one-time across runs.
class GameTriggerBase : public TriggerModelBase {
public:
    /// The owner counts by itself, through the two functions below, instead of the profile.
    bool IncrementTimesSeenManually = false;
    std::function<int(const std::string&)> GetManualTimesSeen = [](const std::string&) { return 0; };
    std::function<int()> ManualUpdateTimesSeen = [] { return 1; };

    /// A listener that sees every raise: parallel, first in line and never counted. Not yet subscribed.
    static GameTriggerBase CreateExecuteAlways();
    static GameTriggerBase CreateExecuteAlways(GameEvents event, std::string triggerID,
                                               std::function<void(const GeneralEventParams&)> onTrigger);

    int GetTimesSeen() const override;
    bool HasBeenShowBefore(const std::string& triggerID) const override;
    void SubscribeTrigger() override;
    void UnSubscribeTrigger() override;
    int UpdateTimesSeen() override;
};
BOOST_DESCRIBE_STRUCT(GameTriggerBase, (),
                      (Event, TriggerID, Priority, Parallel, ShowOnlyBefore, ShowOnlyAfter, TriggerCount,
                       AdditionalParams, IncrementTimesSeenManually))

}  // namespace tools
