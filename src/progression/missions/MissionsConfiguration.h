#pragma once

#include <string>
#include <vector>

#include "progression/requirements/Requirement.h"
#include "progression/rewards/RewardsBundle.h"

namespace progression {

struct MissionData {
    std::string missionID;
    StatisticType IconType = StatisticType::None;
    /// A text key. In the text, "{0}" is the check value and "<ID>" the requirement's qualifier.
    std::string FlavorText;
    progression::Requirement Requirement;
    /// Missions of the same chapter that must be done before this one is shown.
    std::vector<std::string> MissionsRequired;
    RewardsBundle Rewards;
};
BOOST_DESCRIBE_STRUCT(MissionData, (), (missionID, IconType, FlavorText, Requirement, MissionsRequired, Rewards))

/// One chapter. Its three texts are keys.
struct MissionSetData {
    std::string ID;
    std::string TitleText;
    std::string FlavorText;
    /// The short description that the dojo selection shows.
    std::string ResumedFlavorText;
    std::vector<MissionData> Missions;

    /// Null when the chapter has no such mission.
    const MissionData* FindMission(const std::string& missionID) const;
};
BOOST_DESCRIBE_STRUCT(MissionSetData, (), (ID, TitleText, FlavorText, ResumedFlavorText, Missions))

/// One dojo's chapters in playing order. The last can never be completed: it stands for "coming soon".
struct MissionSetsConfiguration {
    std::vector<MissionSetData> MissionSetsList;
};
BOOST_DESCRIBE_STRUCT(MissionSetsConfiguration, (), (MissionSetsList))

/// Title data "MissionsConfig".
struct MissionsConfiguration {
    MissionSetsConfiguration VantorMissionsConfig;
    MissionSetsConfiguration SorelMissionsConfig;
};
BOOST_DESCRIBE_STRUCT(MissionsConfiguration, (), (VantorMissionsConfig, SorelMissionsConfig))

}  // namespace progression
