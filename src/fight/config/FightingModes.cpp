#include "fight/config/FightingModes.h"

#include <algorithm>

namespace fight {

const FightingLeague& FightingModes::FindLeague(int medals) const {
    return Leagues.at(FindLeagueIndex(medals));
}

int FightingModes::FindLeagueIndex(int medals) const {
    // Medals never fall below 0, so a count below every league, such as another player's stored statistic, is read as
    // the lowest league rather than as one past the top.
    if (!Leagues.empty())
        medals = std::max(medals, std::ranges::min(Leagues, {}, &FightingLeague::minMedals).minMedals);
    const auto found = std::ranges::find_if(
        Leagues, [medals](const auto& league) { return league.minMedals <= medals && medals <= league.maxMedals; });
    return static_cast<int>(found == Leagues.end() ? std::ssize(Leagues) - 1 : found - Leagues.begin());
}

}  // namespace fight
