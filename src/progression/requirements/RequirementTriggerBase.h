#pragma once

#include "progression/requirements/Requirement.h"
#include "tools/events/GameTriggerBase.h"

namespace progression {

/// A trigger that fires only while its requirements are met.
class RequirementTriggerBase : public tools::GameTriggerBase {
public:
    RequirementBundle Requirements;

    bool ParamsSuccess(const tools::GeneralEventParams& triggerer) const override {
        return Requirements.CheckRequirementBundle() && GameTriggerBase::ParamsSuccess(triggerer);
    }
};
BOOST_DESCRIBE_STRUCT(RequirementTriggerBase, (tools::GameTriggerBase), (Requirements))

}  // namespace progression
