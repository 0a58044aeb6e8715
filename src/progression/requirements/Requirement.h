#pragma once

#include <string>
#include <vector>

#include "progression/statistics/StatisticType.h"
#include "progression/statistics/StatisticUpdateMethod.h"

namespace progression {

/// A condition on one local statistic, or for `Custom` on a value of the progress profile.
struct Requirement {
    StatisticType Type = StatisticType::None;
    /// Which of the statistic's values is compared, and how.
    StatisticUpdateMethod UpdatingMethod = StatisticUpdateMethod::Accumulative;
    int CheckValue = 0;
    /// The statistic's qualifier (a student, a fight mode, a room type), or the profile path of a `Custom` one.
    std::string CustomStatID;
    /// Reads the current dojo's statistic only.
    bool restrictToDojo = false;
    /// Reads the running chapter's statistic only; wins over `restrictToDojo`.
    bool local = false;

    /// "3_FightsWon_Ranked". Saved mission states are kept under it.
    std::string GetID() const;
    std::string GetStatsID() const;
    bool IsCustom() const { return Type == StatisticType::Custom; }

    bool IsMetBy(int record) const;
    /// Negative once the goal is passed.
    int NeededFrom(int record) const;

    int GetStatRecord() const;
    bool CheckRequirement() const { return Type == StatisticType::None || IsMetBy(GetStatRecord()); }
    int GetNeededToGoal() const { return NeededFrom(GetStatRecord()); }
    /// Feeds the statistic directly, as the current dojo.
    void UpdateStat(int amount) const;

    /// The qualifier as the player reads it, for the "<ID>" of a mission's text.
    std::string CustomStatIDLocalization() const;
};
BOOST_DESCRIBE_STRUCT(Requirement, (), (Type, UpdatingMethod, CheckValue, CustomStatID, restrictToDojo, local))

/// In JSON, a plain array.
struct RequirementBundle : std::vector<Requirement> {
    using vector::vector;

    /// An empty bundle is met.
    bool CheckRequirementBundle() const;
};

}  // namespace progression
