/*
 * Checks how statistics are recorded, compared with requirements and used to trigger or hide
 * things. The first tests work on plain values without a game, while the last two start one and
 * raise fight events, then read the results back through requirements. Those two depend on order,
 * since a win counts for the dojo and chapter that are current when it is raised.
 */
#include <gtest/gtest.h>

#include "fight/config/FightModeType.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/collection/DailyRankingConfig.h"
#include "progression/missions/MissionsManager.h"
#include "progression/requirements/RequirementTriggerBase.h"
#include "progression/statistics/StatisticManager.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/events/EventsManager.h"

namespace progression {

namespace {

using enum StatisticUpdateMethod;
using player::StaffDojo;

// One event carries both the mode and the name, so a single win counts for a requirement qualified
// by "Ranked" as well as for one qualified by "Ilse".
void WinRankedFightWithIlse() {
    tools::CallEvent(tools::GameEvents::OnFightWon, tools::FightEventParams(fight::FightModeType::Ranked, "Ilse"));
}

TEST(StatisticsManagerBase, KeepsOneValueForEachMethodAndSavesThemByName) {
    StatisticsManagerBase store;
    // Methods combine as flags, and one update feeds each of them: 5 and then 3 give a sum of 8, a
    // maximum of 5 and a minimum of 3.
    for (const int amount : {5, 3}) store.UpdateRecord("Coins", amount, Accumulative | Max | Min);

    EXPECT_EQ(protocol::ToJsonText(store), R"({"_statistics":{"Coins":{"Accumulative":8,"Max":5,"Min":3}}})");
    EXPECT_EQ(store.GetRecord("Coins", Set), 0);
    // Reading takes a single method. A combination gives 0 although both of its parts have a
    // value, just like a method that was never recorded.
    EXPECT_EQ(store.GetRecord("Coins", Max | Min), 0);
}

TEST(Requirement, ComparesByItsMethod) {
    // The check value is 3 in every case. What is needed is mostly 3 minus the record, so 2 leaves
    // 1 and 5 gives -2. With Min it stays 3 whether met or not, so it cannot be used to tell if
    // the requirement is met. A combined method is never met here and gives -1.
    const struct {
        StatisticUpdateMethod method;
        int record;
        bool met;
        int needed;
    } cases[] = {
        {Set, 3, true, 0}, {Set, 4, false, -1}, {Accumulative, 2, false, 1}, {Accumulative, 5, true, -2},
        {Max, 3, true, 0}, {Min, 3, false, 3},  {Min, 0, true, 3},           {Max | Min, 3, false, -1},
    };
    for (const auto& [method, record, met, needed] : cases) {
        const Requirement requirement{StatisticType::FightsWon, method, 3, "Ranked"};
        EXPECT_EQ(requirement.IsMetBy(record), met) << protocol::EnumName(method) << " " << record;
        EXPECT_EQ(requirement.NeededFrom(record), needed) << protocol::EnumName(method) << " " << record;
        // The method is not part of the ID, so all cases produce the same one.
        EXPECT_EQ(requirement.GetID(), "3_FightsWon_Ranked");
    }
}

TEST(DailyRankingConfig, GivesTheLastRowWhenNoneHoldsTheHealth) {
    // The upper end of a row is exclusive: 49.9 falls in the first row and 50 in the second. A
    // health of 100 lies in neither and gets the last row.
    const DailyRankingConfig config{.starsRewardPerFight = {{1, {0, 50}}, {2, {50, 100}}}};
    EXPECT_EQ(config.StarsFor(49.9f), 1);
    EXPECT_EQ(config.StarsFor(50), 2);
    EXPECT_EQ(config.StarsFor(100), 2);
}

TEST(StatisticManager, CountsOverAllByDojoAndByChapterAcrossARestart) {
    support::Driver game;
    support::StartAsVeteran(game);
    const Requirement overAll{.Type = StatisticType::FightsWon, .CustomStatID = "Ranked"};
    const Requirement inDojo{.Type = StatisticType::FightsWon, .CustomStatID = "Ilse", .restrictToDojo = true};
    const Requirement inChapter{.Type = StatisticType::FightsWon, .restrictToDojo = true, .local = true};

    // One win goes to the first dojo and two to the second. Dojo and mission set are switched
    // before each win, so that it is booked under the right ones.
    for (const StaffDojo dojo : {StaffDojo::VantorZel, StaffDojo::SorelDo, StaffDojo::SorelDo}) {
        player::VZProfile::Instance()->SetCurrentDojo(dojo);
        MissionsManager::Instance()->InitializeMissionSet(dojo);
        WinRankedFightWithIlse();
    }
    EXPECT_EQ(inChapter.GetStatRecord(), 2);
    game.Step();

    // No statistic changes between the new chapter and the restart.
    MissionsManager::Instance()->SetNextChapter(StaffDojo::SorelDo);
    MissionsManager::Instance()->InitializeMissionSet(StaffDojo::SorelDo);
    game.Step();
    game.Restart();
    support::ReturnHome(game);

    // All 3 wins count overall and 2 in the current dojo, but its new chapter starts from 0.
    // Switching back to the other dojo finds its chapter's single win still there.
    EXPECT_EQ(overAll.GetStatRecord(), 3);
    EXPECT_EQ(inDojo.GetStatRecord(), 2);
    EXPECT_EQ(inChapter.GetStatRecord(), 0);
    player::VZProfile::Instance()->SetCurrentDojo(StaffDojo::VantorZel);
    EXPECT_EQ(inChapter.GetStatRecord(), 1);
}

TEST(Requirement, ReadsPathsIntoTheProfileAndHidesWhatItGuards) {
    support::Driver game;
    support::StartAsVeteran(game);
    player::VZProfile::Instance()->AddTrophy("Moon");
    // A path into a student who is not owned reads as 0, and so does one that stops at the student
    // without naming a number.
    const std::pair<const char*, int> paths[] = {
        {"OwnedStaff.Tobiah.NaturalLevel", 1},
        {"OwnedStaff.Zuri.NaturalLevel", 0},
        {"OwnedStaff.Tobiah", 0},
        {"ownedTrophies.Trophy.Moon", 1},
    };
    for (const auto& [path, value] : paths) {
        EXPECT_EQ((Requirement{.Type = StatisticType::Custom, .CustomStatID = path}).GetStatRecord(), value) << path;
    }

    game.Show(R"(Item {
        ActiveByRequirement { objectName: "never"; requirementsToEnable: [{ Type: "FightsWon", CheckValue: 1 }] }
        MissionUnlockedObject { objectName: "later"; unlockingCondition: ({ Dojo: "SorelDo", Chapter: 5 }) }
        ButtonStadisticEnabler {
            objectName: "between"
            requirement: ({ Type: "FightsWon", CheckValue: 1 })
            disableWhenRequirement: ({ Type: "FightsWon", CheckValue: 2 })
        }
    })");
    game.Step(2);
    int firings = 0;
    auto trigger = protocol::FromJsonText<RequirementTriggerBase>(
        R"({"Event": "OnFightWon", "Requirements": [{"Type": "FightsWon", "CheckValue": 2}]})");
    // The handler is set before subscribing, so that no firing can be missed.
    trigger.OnTrigger = [&firings](const auto&) { ++firings; };
    trigger.SubscribeOnConditions();

    // Each round checks first and wins afterwards, so the three rounds see 0, 1 and 2 wins, and
    // "between" shows only at 1. The last win is the third, yet the trigger that asks for 2 must
    // have fired just once.
    for (const bool shown : {false, true, false}) {
        EXPECT_EQ(game.IsShown("between"), shown);
        EXPECT_FALSE(game.IsShown("never") || game.IsShown("later"));
        WinRankedFightWithIlse();
    }
    EXPECT_EQ(firings, 1);
}

}  // namespace

}  // namespace progression
