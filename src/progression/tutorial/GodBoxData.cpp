/*
 * Connects a tutorial step to the narrative manager, which says whether it was seen and runs it.
 */
#include "progression/tutorial/GodBoxData.h"

#include "progression/narrative/NarrativeManager.h"

namespace progression {

void GodBoxData::SetupTrigger() {
    Trigger.GetManualTimesSeen = [](const std::string& id) {
        return NarrativeManager::Instance()->FTUESegment().contains(id) ? 1 : 0;
    };
    Narrative::SetupTrigger();
    // The suffix keeps this id apart from the step's own.
    if (EndTrigger) EndTrigger->TriggerID = NarrativeID + ".End";
}

void GodBoxData::InvokeTrigger(const tools::GeneralEventParams&) {
    NarrativeManager::Instance()->ExecuteGodbox(*this);
}

}  // namespace progression
