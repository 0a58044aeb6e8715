#include <gtest/gtest.h>

#include "FightTable.h"
#include "fight/match/FightOutcome.h"

namespace fight::testing {
namespace {

TEST(CardEffects, ResolveOneRound) {
    const struct {
        const char* local;
        const char* remote;
        int localHealth;
        int remoteHealth;
    } cases[] = {
        {"Punch Kick Grapple", "Grapple Punch Kick", 30, 15},
        {"Punch Kick", "Punch Kick Punch", 25, 30},  // Two ties, then a lone card.
        {"block", "Punch", 30, 30},
        {"block", "punch", 25, 30},  // Only the effect `attack` can be blocked or countered.
        {"counter", "Punch", 30, 25},
        {"counter", "block", 30, 30},
        {"block", "health", 30, 33},
        {"addDmg health Punch", "", 33, 22},
        {"Punch addDmg", "", 30, 25},
        {"duplicateDmg Punch", "", 30, 20},
        {"duplicateDmg Kick Punch", "", 30, 20},
        {"addDmg duplicateDmg Punch", "", 30, 14},
        {"resolveFirst Punch", "joker Kick", 25, 25},   // The beaten card strikes first, the winner answers.
        {"resolveFirst Punch", "joker Punch", 30, 25},  // No tie.
        {"resolveFirst Punch", "joker counter", 30, 25},
        {"negate", "health Punch health", 25, 30},
        {"negate", "negate health", 30, 30},
        {"negate health", "joker negate", 30, 30},  // A cancelled negate still stops the card opposite.
        {"debilitatingBlow", "Punch Kick", 26, 30},
        {"sacrifice", "", 25, 30},
        {"repeat Kick", "Punch", 30, 20},
        {"repeat Kick", "block", 30, 25},
        {"repeat Kick", "counter", 30, 20},
        {"repeat Kick", "negate", 30, 25},
        {"repeat", "Punch", 25, 30},
        {"addDmg repeat Kick", "", 30, 17},  // The copy has none of the original's changes.
        {"Punch:1 Punch:1 Kick:1", "", 30, 10},
        {"Grapple Kick Grapple", "", 30, 10},
        {"Grapple:2 Kick:2 Grapple:2", "", 30, 5},
        {"Grapple:2 joker Grapple:2", "", 30, 10},
        {"Punch:1 Punch:1 joker", "", 30, 20},  // The multiplier is spent on the joker.
        {"Punch:1 Punch:1", "", 30, 20},
        {"Grapple:2 Kick:2 Grapple:2", "feint", 30, 15},
        {"Punch:1 joker Punch:1", "negate", 30, 20},
    };
    for (const auto& [local, remote, localHealth, remoteHealth] : cases) {
        FightTable table;
        table.Play(local, remote);
        EXPECT_EQ(std::pair(table.local.HealthRemaining(), table.remote.HealthRemaining()),
                  std::pair(localHealth, remoteHealth))
            << local << " against " << remote;
    }
}

TEST(CardEffects, LastForTheirDurationFromTheNextRoundOn) {
    using Healths = std::vector<std::pair<int, int>>;
    const struct {
        const char* opening;
        const char* local;
        const char* remote;
        Healths afterEachRound;
    } cases[] = {
        {"regenerate", "", "", {{33, 30}, {36, 30}, {36, 30}}},
        {"wound", "", "joker joker", {{30, 24}, {30, 18}, {30, 18}}},
        {"wound", "", "block", {{30, 30}}},  // A lone block never acts.
        {"opportunist", "joker", "", {{33, 30}, {36, 30}, {36, 30}}},
        {"sacrifice", "", "Punch", {{23, 30}, {21, 30}, {16, 30}}},
        {"berzerker", "Punch", "", {{27, 22}, {24, 14}, {21, 6}}},
        {"berzerker berzerker", "Punch", "", {{24, 19}}},
    };
    for (const auto& [opening, local, remote, afterEachRound] : cases) {
        FightTable table;
        table.Play(opening, "");
        for (const auto& healths : afterEachRound) {
            table.Play(local, remote);
            EXPECT_EQ(std::pair(table.local.HealthRemaining(), table.remote.HealthRemaining()), healths) << opening;
        }
    }
}

TEST(CardEffects, ChangeCostsAndEnergy) {
    FightTable table;
    table.Play("costDown", "exhaustion exhaustion");
    EXPECT_EQ(table.Deal("Punch")[0]->Cost(), 2 - 3 + 6);
    table.Deal("");
    EXPECT_EQ(table.Deal("Punch")[0]->Cost(), 2);

    table.Play("energy", "demoralize demoralize");
    EXPECT_EQ(table.local.EnergyRemaining(), 10 - 2 + 3);  // Above the cap until the next gain.
    table.local.SetEnergyRemaining(1);
    table.Deal("");
    EXPECT_EQ(table.local.EnergyRemaining(), 1 + 3);  // The second replaced the first.
}

TEST(CardEffects, WorkOutAnOnlineOpponentsEnergyAsItsOwnDeviceDoes) {
    FightTable table(/*online=*/true);
    table.Play("demoralize", "energy");
    EXPECT_EQ(table.remote.EnergyRemaining(), 6 - 2 + 3);  // The round's gain, the card's cost, then its energy.
    table.remote.SetEnergyRemaining(1);
    table.Play("", "");
    EXPECT_EQ(table.remote.EnergyRemaining(), 1 + 3);  // Demoralized: it gains 3 in place of 5.
    EXPECT_EQ(table.remote.GetPlayerSpecialStates(StateList::Selection).at(0).turns, 1);

    // Its counter shows the usual gain while it chooses, and the demoralized one once its cards are known.
    table.remote.SetEnergyRemaining(4);
    table.remote.StartMirroredRound();
    EXPECT_EQ(table.remote.EnergyRemaining(), 4 + 5);
    table.remote.MirrorSelection({}, {});
    EXPECT_EQ(table.remote.EnergyRemaining(), 4 + 3);
}

TEST(CardEffects, CreditACounteredBlowToTheDefender) {
    FightTable table;
    table.remote.ModifyHealth(-27);
    table.Play("counter", "Punch");
    EXPECT_EQ(table.local.HighestDamageDone, 5);
    EXPECT_EQ(table.remote.HighestDamageDone, 0);
    EXPECT_EQ(table.remote.HealthLost, 27 + 5);
}

TEST(KnockOut, IsADrawOnlyWhenBothFall) {
    const struct {
        const char* opening;
        const char* local;
        const char* remote;
        EndScreenType result;
    } cases[] = {
        {"", "sacrifice", "sacrifice", EndScreenType::Draw},
        {"", "Punch Punch", "Kick Grapple", EndScreenType::Loser},  // The second slot is never played.
        {"berzerker berzerker", "", "", EndScreenType::Loser},      // Hit twice at 0 is still only one side down.
        {"berzerker regenerate", "", "", EndScreenType::Loser},     // Healing comes too late.
    };
    for (const auto& [opening, local, remote, result] : cases) {
        FightTable table;
        table.Play(opening, "");
        table.local.ModifyHealth(-27);
        table.remote.ModifyHealth(-27);
        table.Play(local, remote);
        EXPECT_EQ(ResultByKnockOut(table.local, table.remote), result) << opening << local;
    }
}

}  // namespace
}  // namespace fight::testing
