#pragma once

#include "tools/events/EventParams.h"
#include "tools/events/GameTriggerBase.h"
#include "tools/events/TriggersHandler.h"
#include "tools/services/InstanceEncapsulator.h"

namespace tools {

/// The holder of the one game-event bus.
struct EventsManager : InstanceEncapsulator<TriggersHandler> {};

/// Raises a game event: `CallEvent(GameEvents::OnStaffLevelUp, StaffEventParams(id).With("Amount", level))`.
inline void CallEvent(GameEvents event, const GeneralEventParams& params = {}) {
    EventsManager::Instance()->CallEvent(event, params);
}

}  // namespace tools
