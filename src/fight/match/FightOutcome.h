#pragma once

#include <optional>
#include <string>

#include "fight/config/FightingModes.h"
#include "fight/match/EndScreenType.h"

namespace fight {

class Fighter;

/// Nothing while both fighters stand; a draw only when both are down.
std::optional<EndScreenType> ResultByKnockOut(const Fighter& local, const Fighter& remote);

/// The result when the cards run out or stay unplayed: each card left counts as health.
EndScreenType ResultByCards(const Fighter& local, int localCards, const Fighter& remote, int remoteCards);

/// The daily-ranking stars of a fight: none for a loss.
int CalculateStarsBasedOnHealthRemaining(EndScreenType result, const Fighter& local,
                                         const progression::DailyRankingConfig& ranking);

/// What a fight pays. A draw pays as a loss but leaves the mode's statistic alone.
struct FightPay {
    int cash = 0;
    int xp = 0;
    int energy = 0;
    int medals = 0;           ///< The change of the mode's statistic.
    std::string packContext;  ///< Empty when no card pack is due.
    bool restsStudent = false;

    /// A beginner gets the experience of a win whatever the result, so that the tutorial can count on the level-up.
    static FightPay For(EndScreenType result, const FightModeConfig& mode, const FightingModes& modes, int medals,
                        bool beginner);
};

}  // namespace fight
