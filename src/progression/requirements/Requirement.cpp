/*
 * Compares a recorded number with a goal. The record comes from the statistics, under a name built
 * from type and qualifier, or from the profile when the type is custom. The update method then
 * decides both which record is read and how it is compared, so checking, counting what is left and
 * feeding the statistic all depend on the same fields. A bundle is met when each of its
 * requirements is.
 */
#include "progression/requirements/Requirement.h"

#include <algorithm>

#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "progression/requirements/ProfilePath.h"
#include "progression/statistics/StatisticManager.h"
#include "shell/config/GameConfig.h"
#include "tools/text/DialogueManager.h"

namespace progression {

std::string Requirement::GetID() const {
    // The goal is part of the id, so winning 3 and winning 5 fights are kept apart: "3_FightsWon"
    // and "5_FightsWon".
    return fmt::format("{}_{}", CheckValue, GetStatsID());
}

std::string Requirement::GetStatsID() const {
    return CustomStatID.empty() ? protocol::EnumName(Type) : fmt::format("{}_{}", Type, CustomStatID);
}

// With a goal of 3, Set accepts exactly 3, Accumulative and Max accept 3 or more, and Min accepts
// 2 or less, as its comparison is strict.
bool Requirement::IsMetBy(int record) const {
    switch (UpdatingMethod) {
        case StatisticUpdateMethod::Set: return record == CheckValue;
        case StatisticUpdateMethod::Accumulative:
        case StatisticUpdateMethod::Max: return record >= CheckValue;
        case StatisticUpdateMethod::Min: return record < CheckValue;
        default: return false;
    }
}

int Requirement::NeededFrom(int record) const {
    switch (UpdatingMethod) {
        case StatisticUpdateMethod::Set:
        case StatisticUpdateMethod::Accumulative:
        case StatisticUpdateMethod::Max: return CheckValue - record;
        // For Min there is no distance to cover, so the goal itself is returned whatever the
        // record is. For the others, a goal of 5 with a record of 2 gives 3.
        case StatisticUpdateMethod::Min: return CheckValue;
        default: return -1;
    }
}

int Requirement::GetStatRecord() const {
    if (IsCustom()) return ReadProfilePath(CustomStatID);

    const StatisticManager& statistics = player::PlayerProfile::Instance()->StatisticsManager();
    // Both narrower scopes follow the dojo the player is in now, so the same requirement may read
    // another record after a change of dojo.
    const player::StaffDojo dojo = player::VZProfile::Instance()->CurrentDojo();
    if (local) return statistics.GetChapterRecord(dojo, GetStatsID(), UpdatingMethod);
    if (restrictToDojo) return statistics.GetRecord(dojo, GetStatsID(), UpdatingMethod);
    return statistics.GetRecord(GetStatsID(), UpdatingMethod);
}

void Requirement::UpdateStat(int amount) const {
    // Uses the same name and update method as the reading side, so that what is written here is
    // what the check later looks up.
    player::PlayerProfile::Instance()->StatisticsManager().UpdateRecord(player::VZProfile::Instance()->CurrentDojo(),
                                                                        GetStatsID(), amount, UpdatingMethod);
}

std::string Requirement::CustomStatIDLocalization() const {
    if (CustomStatID.empty()) return {};

    switch (Type) {
        case StatisticType::UseStaff:
        case StatisticType::StaffsLevelUp:
        case StatisticType::FightsPlayed:
        case StatisticType::FightsWon:
            // These types may be qualified by a student or by a fight mode. The student's id is
            // tried first; an id that matches none, such as "Ranked", becomes "FightMode.Ranked".
            if (const player::StaffData* student = shell::GameConfig::StaffConfig().Staff(CustomStatID)) {
                return player::StaffConfiguration::GetStaffName(*student);
            }
            return tools::Text("FightMode." + CustomStatID);
        case StatisticType::RoomsCreated:
        case StatisticType::RoomsUpgraded: return tools::Text("RoomTitle." + CustomStatID);
        case StatisticType::WildCardUsed: return tools::Text("WildCard." + CustomStatID);
        case StatisticType::ItemBought:
            // The qualifier "Offer" has its text under another key, "Store.SpecialOffer".
            return tools::Text("Store." + (CustomStatID == "Offer" ? "SpecialOffer" : CustomStatID));
        default: return tools::Text(CustomStatID);
    }
}

bool RequirementBundle::CheckRequirementBundle() const {
    return std::ranges::all_of(*this, &Requirement::CheckRequirement);
}

}  // namespace progression
