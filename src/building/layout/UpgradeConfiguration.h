#pragma once

#include <fmt/format.h>

#include "building/layout/BuildingCustomizableArea.h"
#include "progression/requirements/Requirement.h"

namespace building {

/// One level of one area of the shell (content/data/RoomUpgrades.json). Both dojos share it; the building's template
/// gives it that dojo's style.
struct UpgradeConfiguration {
    static constexpr const char* BUILDING_UPGRADE_EVENT_PATTERN = "UPGRADE_{0}_{1}";

    BuildingCustomizableArea UpgradeSlotType = BuildingCustomizableArea::Ceiling;
    std::string UpgradePrefab;  ///< A template's key.
    int Cost = 0;
    float Time = 0;
    int Level = 0;  ///< A new building has the pieces of level 0.
    std::string NarrativeID;
    std::string StoreThumbnail;
    std::string UpgradeThumbnail;
    progression::Requirement ChapterRequirement;
    progression::Requirement UnlockRequirement;

    std::string GetStatisticID() const { return fmt::format(BUILDING_UPGRADE_EVENT_PATTERN, UpgradeSlotType, Level); }
};
BOOST_DESCRIBE_STRUCT(UpgradeConfiguration, (),
                      (UpgradeSlotType, UpgradePrefab, Cost, Time, Level, NarrativeID, StoreThumbnail, UpgradeThumbnail,
                       ChapterRequirement, UnlockRequirement))

}  // namespace building
