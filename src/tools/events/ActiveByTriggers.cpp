/*
 * Shows or hides its object according to whether two optional triggers have been seen. Awake
 * settles the state from the stored counters and registers only for triggers that can still change
 * it. With both set, the object appears at one trigger and goes at the other.
 */
#include "tools/events/ActiveByTriggers.h"

#include "tools/events/EventsManager.h"

namespace tools {

bool ActiveByTriggers::HasBeenShowBefore(const QString& triggerID) {
    return EventsManager::Instance()->Counters().TimesSeen(triggerID.toStdString()) > 0;
}

void ActiveByTriggers::Awake() {
    if (!_showOnlyBeforeTrigger.isEmpty()) {
        if (HasBeenShowBefore(_showOnlyBeforeTrigger)) {
            // Once the closing trigger has been seen the object stays hidden, so the other trigger
            // is not listened for.
            SetActive(false);
            return;
        }
        TriggersInvoker::RegisterOnTriggerInvoked(_showOnlyBeforeTrigger.toStdString(), this,
                                                  [this] { OnOnlyBeforeTriggerInvoked(); });
    }
    if (!_showOnlyAfterTrigger.isEmpty() && !HasBeenShowBefore(_showOnlyAfterTrigger)) {
        SetActive(false);
        TriggersInvoker::RegisterOnTriggerInvoked(_showOnlyAfterTrigger.toStdString(), this,
                                                  [this] { OnOnlyAfterTriggerInvoked(); });
    }
}

void ActiveByTriggers::OnOnlyAfterTriggerInvoked() {
    SetActive(true);
    StopListening(_showOnlyAfterTrigger);
}

void ActiveByTriggers::OnOnlyBeforeTriggerInvoked() {
    SetActive(false);
    StopListening(_showOnlyBeforeTrigger);
    // Without this, a later opening trigger would show the object again after its time has passed.
    StopListening(_showOnlyAfterTrigger);
}

void ActiveByTriggers::StopListening(const QString& triggerID) {
    TriggersInvoker::UnRegisterOnTriggerInvoked(triggerID.toStdString(), this);
}

}  // namespace tools
