/*
 * Builds the text and the verdict together in the constructor: dojo first, then staff level, then
 * the event's own requirements. Each goes through `Add`, which keeps `text` and `allMet` in step.
 * The mode must have an `eventConfig`, as it is read unchecked.
 */
#include "matchmaking/tournament/EntryRequirements.h"

#include "fight/config/FightModeConfig.h"
#include "player/progress/VZProfile.h"
#include "tools/text/DialogueManager.h"

namespace matchmaking {
namespace {

/// Empty when any level will do.
std::string LevelLine(const fight::FightModeConfig::StaffFilter& filter) {
    // A minimum of 0 and a maximum of the largest int each mean no limit: 5 with the largest int
    // gives the minimum line, 0 with 20 the maximum line.
    const bool hasMinimum = filter.minStaffLevel > 0;
    const bool hasMaximum = filter.maxStaffLevel < std::numeric_limits<int>::max();
    if (hasMinimum && hasMaximum) {
        return tools::Text("FightMode.StaffLevelMinMax.Req", filter.minStaffLevel, filter.maxStaffLevel);
    }
    if (hasMinimum) {
        return tools::Text("FightMode.StaffLevelMin.Req", filter.minStaffLevel);
    }
    return hasMaximum ? tools::Text("FightMode.StaffLevelMax.Req", filter.maxStaffLevel) : "";
}

}  // namespace

EntryRequirements::EntryRequirements(const fight::FightModeConfig& tournament) {
    const auto& filter = tournament.staffFilter;
    Add(tools::Text("FightMode.StaffDojo.Req", player::VZProfile::GetDojoName(filter.dojoFilter)),
        filter.HasStaffWithDojoFilter());
    Add(LevelLine(filter), filter.HasStaffInLevelRange());

    // Text keys go by position, so the third requirement uses the key ending in `.Req.2`.
    // Reordering the list shifts its texts.
    int index = 0;
    for (const progression::Requirement& requirement : tournament.eventConfig->eventRequirements) {
        const tools::DialogueManager::Replacements qualifier{{"<ID>", requirement.CustomStatIDLocalization()}};
        Add(tools::DialogueManager::GetDialogue(fmt::format("FightMode.{}.Req.{}", tournament.nameKey, index++),
                                                qualifier, requirement.CheckValue),
            requirement.CheckRequirement());
    }
}

void EntryRequirements::Add(const std::string& line, bool met) {
    // An unmet check counts even when its line is empty and left out.
    allMet = allMet && met;
    if (!line.empty()) {
        text += met ? fmt::format("• {}\n", line) : fmt::format("<color=#BD1600>• {}</color>\n", line);
    }
}

}  // namespace matchmaking
