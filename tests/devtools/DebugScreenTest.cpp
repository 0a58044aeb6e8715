/*
 * Drives the hidden debug screen of development builds as a tester would, by tapping the top of
 * the window, choosing a tab, typing an input and tapping a command, and then compares the
 * player's state with what the command promises. The fixture starts as a veteran player and offers
 * helpers that build on one another, from the taps up to making or loading a save dump. Tests for
 * production builds and for a new player start a driver of their own, as they need other options
 * or another beginning.
 */
#include <gmock/gmock.h>

#include "devtools/screen/DebugScreenController.h"
#include "fight/cards/CompleteCardState.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "progression/missions/MissionsManager.h"
#include "progression/requirements/Requirement.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Veteran.h"

namespace {

using player::PlayerProfile;
using player::VZProfile;

struct DebugScreen : testing::Test {
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running at all, so no test of this fixture
        // has to ask again.
        if (!app::Game::DefaultOptions().device.isDebugBuild) GTEST_SKIP() << "only development builds have it";
        support::StartAsVeteran(game);
    }

    // The gap follows every tap, the last one too, so it adds to any wait that comes after the
    // call.
    void TapHiddenButton(int times, double gap) {
        for (int tap = 0; tap < times; ++tap) {
            game.TapAt({960, 8});
            game.Wait(gap);
        }
    }

    // Can be called whether or not the debug screen is still open: it closes it first and comes
    // back on the tab asked for. The wait of 1.2 lets an earlier series of taps lapse, so that
    // exactly these five count.
    void Open(const std::string& tab, const std::string& input = "") {
        if (game.HasScene("DebugScene")) game.Back();
        game.Wait(1.2);
        TapHiddenButton(5, 0.1);
        game.UntilScene("DebugScene", 2);
        game.Tap("debug" + tab);
        game.Tap("debugInput");
        // With an empty input nothing is typed, which leaves the command to its default.
        game.Type(input);
    }

    void Run(const std::string& tab, const std::string& command, const std::string& input = "") {
        Open(tab, input);
        game.Tap(command);
        game.Wait(0.5);
    }

    // The name goes into a field of the save file screen, not into the general input, so Run is
    // called without one.
    void Dump(const std::string& command, const std::string& name) {
        Run("Progress", "OpenSaveFileScreen");
        game.Tap("dumpName");
        game.Type(name);
        game.Tap(command);
    }

    support::Driver game;
};

TEST_F(DebugScreen, OpensOnceOnTheFifthTapOfAQuickSeries) {
    TapHiddenButton(4, 0.1);
    // Together with the 0.1 after the last tap this makes a pause of 1.2, which must end the
    // series, while pauses of 0.8 must not. The four taps that follow are therefore again one too
    // few.
    game.Wait(1.1);
    TapHiddenButton(4, 0.8);
    EXPECT_FALSE(game.HasScene("DebugScene"));
    // The first of these is the fifth of its series and opens the screen; the second must not open
    // another on top, hence the exact list of scenes.
    TapHiddenButton(2, 0.8);
    EXPECT_THAT(game.Scenes(), testing::ElementsAre("MainAccessScene", "DebugScene"));
}

TEST_F(DebugScreen, GrantsTheTypedAmountOrTheDefaultAndNothingForNonsense) {
    // The last amount does not fit a 32-bit int and, like "12x", must grant nothing rather than a
    // part of itself or the default.
    const std::pair<const char*, int> cases[] = {{"250", 250}, {"", 9999}, {"12x", 0}, {"99999999999", 0}};
    for (const auto& [input, gain] : cases) {
        const int before = PlayerProfile::Instance()->SoftCurrency();
        Run("Grants", "GiveSC", input);
        EXPECT_EQ(PlayerProfile::Instance()->SoftCurrency() - before, gain) << input;
    }
    Run("Grants", "GetCollectionItem", "Storm");
    EXPECT_THAT(VZProfile::Instance()->ownedBackgrounds, testing::Contains("Banner.Storm"));
}

TEST(ProductionBuild, HasNoWayIntoTheDebugScreen) {
    support::Driver game({.debugBuild = false});
    support::StartAsVeteran(game);
    // The same place and rhythm that open the screen in a development build.
    for (int tap = 0; tap < 5; ++tap) {
        game.TapAt({960, 8});
        game.Wait(0.1);
    }
    game.Wait(2);
    EXPECT_FALSE(game.HasScene("DebugScene"));
}

TEST(ProductionBuild, OffersNoSwitchThatMakesASignInFail) {
    support::Driver game({.debugBuild = false});
    support::StartAsVeteran(game);
    game.Tap("profile");
    game.Tap("changeAvatar");
    game.Tap("AvatarScreen/socialLogin");
    // Waits for the sign-in popup to be there; before that, the missing switch would prove
    // nothing.
    game.Find("signInAccept");
    EXPECT_FALSE(game.IsShown("signInFail"));
    game.Tap("signInCancel");
}

TEST(NewPlayer, SkipsTheTutorialFromTheDebugScreen) {
    if (!app::Game::DefaultOptions().device.isDebugBuild) GTEST_SKIP() << "only development builds have it";
    support::Driver game;
    support::PassFirstScreens(game);
    for (int tap = 0; tap < 5; ++tap) {
        game.TapAt({960, 8});
        game.Wait(0.1);
    }
    game.Tap("debugProgress");
    game.Tap("SkipFTUE");
    // The command ends the game, so its result can only be seen after a restart, where the player
    // still has to choose a name.
    game.Until([&] { return game.HasQuit(); }, "the game to quit");

    game.Restart();
    support::PassFirstScreens(game);
    game.Tap("play");
    game.Tap("nameField", 20);
    game.Type("Skipper");
    game.Tap("PlayerNamePopUp/confirm");
    game.UntilScene("MainAccessScene");
    EXPECT_TRUE(shell::GameConfig::GodBoxConfig().HasSeenLastFTUE());
}

TEST_F(DebugScreen, RefusesCardsAndChaptersThatItCannotRead) {
    const auto jab = [](fight::CardClass cardClass) { return VZProfile::FindOwnedCard("Jab", cardClass); };
    const int duplicates = jab(fight::CardClass::class1)->cardDuplicates;
    // In turn a class that does not exist, a negative one, one that is no number, none at all, and
    // one part too many. Neither the duplicates nor the level may change for any of them.
    for (const char* input : {"Jab.4", "Jab.-1", "Jab.x", "Jab", "Jab.1.2"}) {
        Run("Students", "GiveCardDuplicates", input);
        Run("Students", "LevelUpCard", input);
    }
    EXPECT_EQ(jab(fight::CardClass::class1)->cardDuplicates, duplicates);
    EXPECT_EQ(jab(fight::CardClass::class1)->NaturalLevel(), 1);

    for (const char* input : {"Vantor", "Vantor.", "Vantor.two", "Sorel.99"}) {
        Run("Progress", "GoToChapter", input);
        // A jump to a chapter would leave the debug screen, so finding it still open shows that
        // the input was refused.
        EXPECT_TRUE(game.HasScene("DebugScene")) << input;
    }
    EXPECT_THAT(game.Scenes(), testing::Contains("MainAccessScene"));
}

TEST_F(DebugScreen, RaisesStudentsAndCardsAtNoCost) {
    const int coins = PlayerProfile::Instance()->SoftCurrency();
    Run("Students", "GiveStaff", "Zuri");
    // Level 10 is refused as a whole and not cut down to the highest one, so Zuri stays at 1 until
    // the valid 3.
    Run("Students", "SetLevelAllStaff", "10");
    EXPECT_EQ(VZProfile::Instance()->GetStaffLevel("Zuri"), 1);
    Run("Students", "SetLevelAllStaff", "3");
    EXPECT_EQ(VZProfile::Instance()->GetStaffLevel("Zuri"), 3);

    // Only the last input counts. Classes are typed from zero, so "Jab.1" raises class2 from 1 to
    // 2 and leaves class1 alone.
    for (const char* input : {"Jab", "Jab.7", "Jab.", "Jab.1"}) Run("Students", "LevelUpCard", input);
    EXPECT_EQ(VZProfile::FindOwnedCard("Jab", fight::CardClass::class1)->NaturalLevel(), 1);
    EXPECT_EQ(VZProfile::FindOwnedCard("Jab", fight::CardClass::class2)->NaturalLevel(), 2);
    EXPECT_EQ(PlayerProfile::Instance()->SoftCurrency(), coins);
}

TEST_F(DebugScreen, CompletesEveryMissionOfTheRunningChapter) {
    Run("Progress", "CompleteMissions");
    const auto* missions = progression::MissionsManager::Instance();
    for (const auto& mission : missions->CurrentMissionSet()->Missions) {
        EXPECT_TRUE(mission.Requirement.CheckRequirement()) << mission.missionID;
    }
}

// A mission's statistic may keep its highest, its lowest or its last value, or a sum; each is fed so that it is met.
TEST_F(DebugScreen, MeetsARequirementWhateverItsStatisticKeeps) {
    using progression::StatisticType;
    using enum progression::StatisticUpdateMethod;
    // The goal is 5 in each case. The 7 under Set and the 9 under Min lie above it and still count
    // as unmet, so simply adding to the value would not do; the 0 stands for a statistic that has
    // not moved yet.
    const struct {
        StatisticType type;
        progression::StatisticUpdateMethod method;
        int earlier;
    } cases[] = {
        {StatisticType::FightsWon, Accumulative, 2}, {StatisticType::StaffsLevelUp, Max, 2},
        {StatisticType::StaffsLevelUp, Set, 7},      {StatisticType::StaffsLevelUp, Min, 9},
        {StatisticType::QTECompleted, Max, 0},
    };
    for (const auto& [type, method, earlier] : cases) {
        const progression::Requirement requirement{
            .Type = type, .UpdatingMethod = method, .CheckValue = 5, .CustomStatID = "debug"};
        requirement.UpdateStat(earlier);
        // Makes sure that the earlier value does not meet the goal by itself, which would leave
        // MeetRequirement nothing to prove.
        ASSERT_FALSE(requirement.CheckRequirement()) << requirement.GetStatsID() << " " << protocol::EnumName(method);
        devtools::MeetRequirement(requirement);
        EXPECT_TRUE(requirement.CheckRequirement()) << requirement.GetStatsID() << " " << protocol::EnumName(method);
    }

    const progression::Requirement wins{.Type = StatisticType::FightsWon, .CheckValue = 40};
    const progression::Requirement played{.Type = StatisticType::FightsPlayed, .CheckValue = 40};
    // Both numbers are read before the wins are fed, since afterwards nothing is left to the goal
    // and the record of played fights has grown.
    const int playedBefore = played.GetStatRecord();
    const int needed = wins.GetNeededToGoal();
    devtools::MeetRequirement(wins);
    EXPECT_EQ(played.GetStatRecord(), playedBefore + needed) << "a won fight is a played one too";
}

TEST_F(DebugScreen, ADumpBringsTheSavedGameBackAndStaysInTheDataFolder) {
    // The name points out of the data folder; no file may turn up there.
    Dump("CreateSaveDump", "../outside");
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "../outside.sav"));

    const int coins = PlayerProfile::Instance()->SoftCurrency();
    Dump("CreateSaveDump", "before");
    // Coins and a student are added after the dump, so that loading it has something to undo.
    Run("Grants", "GiveSC");
    Run("Students", "GiveStaff", "Zuri");
    Dump("LoadSaveDump", "before");
    // Loading ends the game, and the state from the dump is there after the restart.
    game.Until([&] { return game.HasQuit(); });

    game.Restart();
    support::ReturnHome(game);
    EXPECT_EQ(PlayerProfile::Instance()->SoftCurrency(), coins);
    EXPECT_FALSE(VZProfile::Instance()->IsStaffOwned("Zuri"));
}

TEST_F(DebugScreen, TrialsOpenWhatTheyName) {
    const std::pair<const char*, const char*> cases[] = {{"RequestCardGacha", "RewardsGachaScreen"},
                                                         {"RequestGacha", "RewardsScreen"}};
    for (const auto& [command, scene] : cases) {
        Run("Grants", command);
        game.UntilScene(scene, 5);
        // The reveals have to be played to their end, because the next command needs the home
        // screen's hidden button again.
        support::FinishReveals(game);
    }
    Run("Trials", "TestVSFight");
    game.UntilScene("FightingMenu", 5);
}

}  // namespace
