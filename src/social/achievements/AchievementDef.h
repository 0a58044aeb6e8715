#pragma once

#include <string>

#include "progression/requirements/Requirement.h"
#include "tools/events/GameEvents.h"

namespace social {

/// A goal over a local statistic. The game only reports progress: the games service decides when it is done.
struct AchievementDef {
    std::string _achievName;
    std::string _androidID;
    std::string _iosID;
    tools::GameEvents _eventAssociated = tools::GameEvents::None;
    progression::Requirement _requirement;

    const std::string& ID() const { return _androidID; }
    /// Sends the percentage reached, which passes 100; nothing while the statistic is not above 0.
    void Report() const;
};
BOOST_DESCRIBE_STRUCT(AchievementDef, (), (_achievName, _androidID, _iosID, _eventAssociated, _requirement))

}  // namespace social
