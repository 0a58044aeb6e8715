#pragma once

#include <string>

#include "fight/config/FightingModes.h"
#include "fight/match/EndScreenType.h"

namespace social {

/// Where a count of medals stands: two pictures and what the second one takes.
struct LeagueStanding {
    std::string currentIcon;
    std::string nextIcon;  ///< Empty at the top.
    int nextRequirement = 0;

    bool operator==(const LeagueStanding&) const = default;
};

std::string LeagueIconAddress(const fight::FightingLeague& league);

/// `medals` is the count before a fight that changed it by `medalsRewarded`. A win is shown from the league in which
/// it began, so that the bar can fill; any other result from the league in which it ended.
LeagueStanding StandingInLeagues(const fight::FightingModes& modes, int medals, int medalsRewarded,
                                 fight::EndScreenType result, bool keepNextAlways);
LeagueStanding StandingInTiers(const fight::FightModeConfig::EventConfig& event, int medals, bool keepNextAlways);

}  // namespace social
