#pragma once

#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace building {

/// A floor that can be added.
struct FloorConfiguration {
    int ConstructionPrice = 0;      ///< Soft currency.
    int ContructionTime = 0;        ///< Seconds.
    std::string UnlockedByChapter;  ///< The chapter whose completion offers it.
};
BOOST_DESCRIBE_STRUCT(FloorConfiguration, (), (ConstructionPrice, ContructionTime, UnlockedByChapter))

/// One dojo's building (content/data/BuildingCatalogue.json).
struct BuildingConfiguration {
    std::string BuildingID;
    std::string BuildingPrefab;  ///< A template's key.
    std::vector<FloorConfiguration> Expansions;

    /// The floor that comes after `level` added ones; null when there is none.
    const FloorConfiguration* GetFloorStats(int level) const {
        return level >= 0 && level < std::ssize(Expansions) ? &Expansions[level] : nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(BuildingConfiguration, (), (BuildingID, BuildingPrefab, Expansions))

}  // namespace building
