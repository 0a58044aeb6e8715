/*
 * Checks the rules that settle a fight without playing one: who wins when the cards run out, what
 * a result pays in each mode, and which league or tier a score falls in. A small table of two
 * leagues, built anew at each call, supplies the amounts and the medal ranges.
 */
#include <gtest/gtest.h>

#include "FightTable.h"
#include "fight/match/FightOutcome.h"

namespace fight::testing {
namespace {

using enum EndScreenType;

FightingModes TwoLeagues() {
    FightingModes modes;
    // The ranges leave a gap from 10 to 19, which the league test enters with 15.
    modes.Leagues = {{"Low", 0, 9, 0, 40, 10, 8, 2, 3, -2}, {"High", 20, 29, 0, 90, 30, 9, 3}};
    modes.FriendFight = {7, 5, 4, 1};
    return modes;
}

TEST(FightOutcome, CountsTheCardsLeftAsHealth) {
    FightTable table;
    table.config.CardHealthMultiplyer = 2;
    table.local.ModifyHealth(-6);
    // The local side is down to 24 of 30. Four cards at 2 each make 32 and win, three make 30 and
    // draw, and one card opposite turns that into 30 against 32.
    EXPECT_EQ(ResultByCards(table.local, 4, table.remote, 0), Winner);
    EXPECT_EQ(ResultByCards(table.local, 3, table.remote, 0), Draw);
    EXPECT_EQ(ResultByCards(table.local, 3, table.remote, 1), Loser);
}

TEST(FightOutcome, PaysByResultAndMode) {
    using enum FightModeType;
    using Pay = std::tuple<int, int, int, int, std::string, bool>;
    const struct {
        FightModeType type;
        EndScreenType result;
        bool beginner;
        Pay pay;
    } cases[] = {
        {SingleFight, Winner, false, {40, 8, 2, 0, "fightWin", false}},
        {SingleFight, Loser, true, {10, 8, 1, 0, "fightLose", true}},
        {Ranked, Winner, false, {40, 8, 2, 3, "fightWin", false}},
        {Ranked, Loser, false, {10, 2, 1, -2, "fightLose", true}},
        {Ranked, Draw, false, {10, 2, 1, 0, "fightLose", true}},
        {Tournament, Loser, false, {10, 2, 1, 0, "fightLose", true}},
        {FriendFight, Winner, false, {7, 4, 0, 0, "", false}},
        {FriendFight, Draw, true, {5, 1, 0, 0, "", false}},
        {TestDeck, Loser, false, {0, 0, 0, 0, "", false}},
    };
    for (const auto& [type, result, beginner, expected] : cases) {
        FightModeConfig mode{.fightMode = type, .energyGivenOnWinningFight = 2, .energyGivenOnLosingFight = 1};
        if (type == Tournament) mode.eventConfig = FightModeConfig::EventConfig{};
        // The 9 medals pick the lower league. A beginner's loss earns the winner's 8 experience
        // but the loser's 10 coins, and a ranked draw pays like a loss without taking medals.
        const FightPay pay = FightPay::For(result, mode, TwoLeagues(), 9, beginner);
        EXPECT_EQ(Pay(pay.cash, pay.xp, pay.energy, pay.medals, pay.packContext, pay.restsStudent), expected)
            << protocol::EnumName(type) << " " << protocol::EnumName(result);
    }
}

TEST(FightingModes, FindLeaguesAndTiers) {
    for (const auto& [medals, league] :
         {std::pair{std::numeric_limits<int>::min(), 0}, {-1, 0}, {0, 0}, {9, 0}, {15, 1}, {20, 1}, {99, 1}}) {
        // Medals below the first range give the first league, those above the last range the last,
        // and those in the gap the upper one.
        EXPECT_EQ(TwoLeagues().FindLeagueIndex(medals), league) << medals;
    }
    FightModeConfig::EventConfig event;
    event.medalsNeededPerTier = {100, 50, 10};
    // The bounds run from high to low and the first one reached counts: 99 misses 100 but reaches
    // 50, so tier 1. A stat of 9 reaches none and gives 3, one past the last index.
    for (const auto& [stat, tier] : {std::pair{100, 0}, {99, 1}, {10, 2}, {9, 3}}) EXPECT_EQ(event.GetTier(stat), tier);
}

}  // namespace
}  // namespace fight::testing
