/*
 * Finds the icons for the present and the next league or tier, and the medals the next one takes.
 * Leagues climb with the medals, while tiers count down to 0, the best.
 */
#include "social/league/LeagueStanding.h"

namespace social {
namespace {

const fight::FightingLeague& LeagueAfter(const fight::FightingModes& modes, const fight::FightingLeague& league) {
    // The last league is its own successor, which also avoids overflow in the addition. A league
    // ending at 99 looks up 100.
    return league.maxMedals == std::numeric_limits<int>::max() ? league : modes.FindLeague(league.maxMedals + 1);
}

std::string TierIconAddress(int tier) {
    return fmt::format("Tier{}", tier + 1);
}

}  // namespace

std::string LeagueIconAddress(const fight::FightingLeague& league) {
    return fmt::format("League{}Icon", league.nameKey);
}

LeagueStanding StandingInLeagues(const fight::FightingModes& modes, int medals, int medalsRewarded,
                                 fight::EndScreenType result, bool keepNextAlways) {
    const auto& before = modes.FindLeague(medals);
    // Medals stop at 0, and a count below it would fall into the last league.
    const auto& after = modes.FindLeague(std::max(0, medals + medalsRewarded));
    // With leagues 0–99 and 100 upwards, 95 medals and 10 rewarded: a win shows the first league
    // with 100 required, another result the second.
    const auto& current = result == fight::EndScreenType::Winner ? before : after;
    // Compares addresses, so FindLeague has to return the configured objects themselves.
    const bool staysAtTheTop = &before == &LeagueAfter(modes, before) && &before == &after;
    if (staysAtTheTop && !keepNextAlways) return {LeagueIconAddress(current)};
    const auto& next = LeagueAfter(modes, current);
    return {LeagueIconAddress(current), LeagueIconAddress(next), next.minMedals};
}

LeagueStanding StandingInTiers(const fight::FightModeConfig::EventConfig& event, int medals, bool keepNextAlways) {
    const int tier = event.GetTier(medals);
    if (event.medalsNeededPerTier.empty() || (tier == 0 && !keepNextAlways)) return {TierIconAddress(tier)};
    // Tier 2 shows "Tier3", then "Tier2" with the requirement at index 1; tier 0 remains its own
    // next.
    const int next = std::max(0, tier - 1);
    return {TierIconAddress(tier), TierIconAddress(next), event.medalsNeededPerTier[next]};
}

}  // namespace social
