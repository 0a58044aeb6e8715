/*
 * Works out who won a fight, how many stars it earns and what it pays. The functions only read
 * their arguments and keep no state, so the same input gives the same answer on both devices. The
 * result is found first and then passed on to the stars and the pay.
 */
#include "fight/match/FightOutcome.h"

#include "fight/rules/Fighter.h"

namespace fight {

std::optional<EndScreenType> ResultByKnockOut(const Fighter& local, const Fighter& remote) {
    if (local.KnockedOut()) return remote.KnockedOut() ? EndScreenType::Draw : EndScreenType::Loser;
    if (remote.KnockedOut()) return EndScreenType::Winner;
    return std::nullopt;
}

// With CardHealthMultiplyer 2, 12 health and 3 cards against 15 health and 1 card give -3 + 2 * 2
// = 1, a win. The local fighter's value serves both sides.
EndScreenType ResultByCards(const Fighter& local, int localCards, const Fighter& remote, int remoteCards) {
    const int perCard = local.Config().CardHealthMultiplyer;
    const int lead = local.HealthRemaining() - remote.HealthRemaining() + (localCards - remoteCards) * perCard;
    return lead > 0 ? EndScreenType::Winner : lead < 0 ? EndScreenType::Loser : EndScreenType::Draw;
}

// Looks up the percentage of health left: 45 of 60 gives 75.
int CalculateStarsBasedOnHealthRemaining(EndScreenType result, const Fighter& local,
                                         const progression::DailyRankingConfig& ranking) {
    if (result == EndScreenType::Loser) return 0;
    return ranking.StarsFor(static_cast<float>(100 * local.HealthRemaining()) /
                            static_cast<float>(local.InitialHealth()));
}

FightPay FightPay::For(EndScreenType result, const FightModeConfig& mode, const FightingModes& modes, int medals,
                       bool beginner) {
    const bool won = result == EndScreenType::Winner;
    FightPay pay;
    // A test fight pays nothing at all, and a friend fight only cash and experience.
    if (mode.fightMode == FightModeType::TestDeck) return pay;
    if (mode.fightMode == FightModeType::FriendFight) {
        pay.cash = won ? modes.FriendFight.winMatchSC : modes.FriendFight.loseMatchSC;
        pay.xp = won ? modes.FriendFight.winMatchXP : modes.FriendFight.loseMatchXP;
        return pay;
    }

    const FightingLeague& league = modes.FindLeague(medals);
    pay.cash = won ? league.winMatchSC : league.loseMatchSC;
    pay.xp = won || beginner ? league.winMatchXP : league.loseMatchXP;
    pay.energy = won ? mode.energyGivenOnWinningFight : mode.energyGivenOnLosingFight;
    pay.packContext = won ? "fightWin" : "fightLose";
    pay.restsStudent = !won;
    if (mode.EarnMedals() && won) pay.medals = league.winMatchStat;
    // A loss in an event leaves the statistic alone. A draw matches neither condition.
    if (mode.EarnMedals() && result == EndScreenType::Loser && !mode.isEvent()) pay.medals = league.loseMatchStat;
    return pay;
}

}  // namespace fight
