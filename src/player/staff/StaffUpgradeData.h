#pragma once

#include "fight/cards/CardType.h"
#include "protocol/json/Json.h"

namespace player {

/// One row of the level table that all students share.
struct StaffUpgradeData {
    int xp = 0;  ///< Cumulative experience needed to reach this level.
    float cardGenBoost = 0;
    int cost = 0;  ///< Soft currency paid to reach this level.
};
BOOST_DESCRIBE_STRUCT(StaffUpgradeData, (), (xp, cardGenBoost, cost))

/// One student's bonuses at one level.
struct SpecificStaffUpgradeData {
    int fighterExtraHealth = 0;
    int punchExtraDamage = 0;
    int kickExtraDamage = 0;
    int grappleExtraDamage = 0;

    /// The bonus of one move type; 0 for `Wild`.
    int ExtraDamageOf(fight::CardType type) const;
    /// The first positive bonus of punch, kick and grapple, with its type; `Wild` and 0 when there is none.
    int GetExtraDamage(fight::CardType& type) const;
};
BOOST_DESCRIBE_STRUCT(SpecificStaffUpgradeData, (),
                      (fighterExtraHealth, punchExtraDamage, kickExtraDamage, grappleExtraDamage))

}  // namespace player
