/*
 * Evaluates its condition in Start and sets its own active state from the result; a chapter
 * completed afterwards does not update it by itself.
 */
#include "progression/missions/MissionUnlockedObject.h"

#include "progression/missions/DojoChapter.h"
#include "progression/requirements/QmlRecord.h"

namespace progression {

void MissionUnlockedObject::Start() {
    SetActive(ReadQmlRecord<DojoChapter>(_unlockingCondition).IsConditionMet());
}

}  // namespace progression
