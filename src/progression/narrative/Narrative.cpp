/*
 * Links a story scene to its trigger: a firing hands the narrative to NarrativeManager, which
 * calls NotifyTriggerFinished when the sequence has ended.
 */
#include "progression/narrative/Narrative.h"

#include "progression/narrative/NarrativeManager.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"

namespace progression {

std::string NarrativeStep::GetCharacterName() const {
    return tools::Text(Character);
}

void Narrative::SetupTrigger() {
    Trigger.TriggerID = NarrativeID;
    // The handler captures `this`, so a copy of the narrative would still start the original.
    Trigger.OnTrigger = [this](const tools::GeneralEventParams& parameters) { InvokeTrigger(parameters); };
    Trigger.IncrementTimesSeenManually = true;
    Trigger.SubscribeOnConditions();
}

void Narrative::InvokeTrigger(const tools::GeneralEventParams&) {
    NarrativeManager::Instance()->ExecuteNarrative(*this);
}

void Narrative::NotifyTriggerFinished() {
    tools::EventsManager::Instance()->NotifyTriggerFinished(Trigger);
}

}  // namespace progression
