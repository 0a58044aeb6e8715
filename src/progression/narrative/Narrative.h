#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/events/GameTriggerBase.h"

namespace progression {

/// One line of dialogue.
struct NarrativeStep {
    /// Both the text key of the speaker's name and the stem of the portrait's key.
    std::string Character;
    std::string Expression;
    std::string DialogKey;

    std::string GetCharacterName() const;
    std::string GetNarrativeAddress(bool big) const { return Character + (big ? "Narrative" : "Helper") + Expression; }
};
BOOST_DESCRIBE_STRUCT(NarrativeStep, (), (Character, Expression, DialogKey))

/// A story scene and the game event that starts it. Once set up it must stay where it is.
struct Narrative : tools::ITriggerHandler {
    /// Also the id of its trigger and of its seen counter.
    std::string NarrativeID;
    std::string BackgroundAddress;
    std::vector<NarrativeStep> NarrativeSteps;
    /// Full-screen with large portraits, or a small box.
    bool UseBigNarrative = true;
    /// The `NarrativePivot` to place the dialogue box at, when a screen has registered it.
    std::string PivotTo;
    tools::GameTriggerBase Trigger;

    /// Arms the trigger. A firing is not counted: the sequence counts as seen only when it closes.
    void SetupTrigger() override;
    void InvokeTrigger(const tools::GeneralEventParams& parameters) override;
    /// Lets the raiser of the starting event go on.
    void NotifyTriggerFinished() final;
};
BOOST_DESCRIBE_STRUCT(Narrative, (),
                      (NarrativeID, BackgroundAddress, NarrativeSteps, UseBigNarrative, PivotTo, Trigger))

}  // namespace progression
