#pragma once

#include <vector>

#include "fight/config/FightModeConfig.h"
#include "fight/config/FightingLeague.h"
#include "progression/collection/DailyRankingConfig.h"

namespace fight {

/// What a fight between friends pays, in place of the league's amounts.
struct FriendFightConfig {
    int winMatchSC = 0;
    int loseMatchSC = 0;
    int winMatchXP = 0;
    int loseMatchXP = 0;
};
BOOST_DESCRIBE_STRUCT(FriendFightConfig, (), (winMatchSC, loseMatchSC, winMatchXP, loseMatchXP))

/// The title-data document "FightingModes".
struct FightingModes {
    std::vector<FightModeConfig> Modes;
    std::vector<FightingLeague> Leagues;  ///< Ascending; never empty.
    FriendFightConfig FriendFight;
    progression::DailyRankingConfig DailyRanking;

    /// The first league that holds the count; the last league when none does.
    const FightingLeague& FindLeague(int medals) const;
    int FindLeagueIndex(int medals) const;
};
BOOST_DESCRIBE_STRUCT(FightingModes, (), (Modes, Leagues, FriendFight, DailyRanking))

}  // namespace fight
