/*
 * Parses the QML list anew at each enabling, so the answer follows the current records; an unset
 * list counts as met.
 */
#include "progression/requirements/ActiveByRequirement.h"

#include "progression/requirements/QmlRecord.h"
#include "progression/requirements/Requirement.h"

namespace progression {

void ActiveByRequirement::OnEnable() {
    SetActive(ReadQmlRecord<RequirementBundle>(_requirementsToEnable).CheckRequirementBundle());
}

}  // namespace progression
