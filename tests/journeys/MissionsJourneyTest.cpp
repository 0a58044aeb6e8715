/*
 * Drives the missions screen of a veteran's game by touch and compares what it shows with what the
 * manager and the profile hold. Fight-won events or direct updates of the statistics move the
 * missions on, and the scenarios then claim, restart or leave through the screen. The helpers
 * build on one another: claiming a chapter opens the screen and goes through its reveals, and
 * completing a chapter starts from there. They act on whichever chapter is current when they are
 * called.
 */
#include <gtest/gtest.h>

#include "fight/config/FightModeType.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"
#include "progression/narrative/NarrativesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"

namespace progression {

namespace {

using player::StaffDojo;

class Missions : public testing::Test {
protected:
    Missions() { support::StartAsVeteran(game); }

    static MissionsManager& Manager() { return *MissionsManager::Instance(); }

    static void Win() {
        tools::CallEvent(tools::GameEvents::OnFightWon,
                         tools::FightEventParams(fight::FightModeType::SingleFight, "Tobiah"));
    }

    // Empties each saved field before VantorZel's set is initialised, so that the manager begins
    // with the first chapter and not with the veteran's progress.
    static void ForgetAllChapters() {
        for (const auto& field : Manager().SavedFields()) field.set(protocol::Json::object());
        Manager().InitializeMissionSet(StaffDojo::VantorZel);
    }

    void OpenMissions() {
        game.Tap("missions");
        game.UntilScene("MissionsScene");
    }

    /// Reads every line and takes every reward until that control can be touched or that scene is open.
    void GoOnUntil(const std::string& goal) {
        // Each pass touches at most one control and then reports no success, so the goal is looked
        // at only in a pass that finds no line, button or pack to touch. A goal that appears while
        // a line is still waiting does not end the loop early.
        game.Until(
            [&] {
                game.Wait(0.4);
                for (const char* name : {"nextLine", "continue", "pack"}) {
                    if (!game.CanTap(name)) continue;
                    game.Tap(name);
                    return false;
                }
                return game.CanTap(goal) || game.HasScene(goal);
            },
            goal, 5);
    }

    /// Meets the missions through their statistics, and claims them by touch.
    void ClaimTheChapter() {
        // Each statistic is raised to the value its requirement checks for before the screen
        // opens. After that comes one claim per mission, with GoOnUntil clearing the reveals in
        // between: a chapter of 6 missions takes 6 passes.
        const MissionSetData& chapter = *Manager().CurrentMissionSet();
        for (const MissionData& mission : chapter.Missions)
            mission.Requirement.UpdateStat(mission.Requirement.CheckValue);
        OpenMissions();
        for (std::size_t claims = 0; claims < chapter.Missions.size(); ++claims) {
            GoOnUntil("claim");
            game.Tap("claim");
        }
        GoOnUntil("completeChapter");
    }

    void CompleteTheChapter() {
        ClaimTheChapter();
        game.Tap("completeChapter");
    }

    // The wait comes before the closing, so that pop-ups which open within those 3 seconds are
    // closed as well.
    void SettleInTheBuilding() {
        game.UntilScene("BuildingScene");
        game.Wait(3);
        support::CloseAllPopups(game);
    }

    support::Driver game;
};

TEST_F(Missions, ProgressRisesAndAReadyRowPaysOnce) {
    Win();
    Win();
    OpenMissions();
    EXPECT_NE(game.TextOf("Vantor.C02.M01").find("2/3"), std::string::npos);
    EXPECT_FALSE(game.CanTap("claim"));
    EXPECT_FALSE(game.IsShown("Vantor.C02.M06"));
    // The count is the chapter's, and says that one of them has no row yet.
    EXPECT_EQ(game.TextOf("chapterProgress"), "0 of 6 missions, 1 to come");
    game.Back();
    game.UntilGone("MissionsScene");

    Win();
    EXPECT_EQ(Manager().GetTotalMissionsReadyToClaim(), 1);
    // Read once the mission is met but before it is claimed, so the last check sees the payment
    // itself: 150 more when it is paid once, 300 more if the restart led to a second payment.
    const int coins = player::PlayerProfile::Instance()->SoftCurrency();
    OpenMissions();
    EXPECT_TRUE(game.IsShown("Vantor.C02.M06"));
    game.Tap("Vantor.C02.M01/claim");
    game.Back();
    support::FinishReveals(game);
    EXPECT_TRUE(game.HasScene("MissionsScene"));

    game.Restart();
    support::ReturnHome(game);
    OpenMissions();
    EXPECT_FALSE(game.CanTap("claim"));
    EXPECT_EQ(player::PlayerProfile::Instance()->SoftCurrency(), coins + 150);
}

TEST_F(Missions, TheHomeTileAndTheScreenCountAMetMissionAlike) {
    for (int fight = 0; fight < 3; ++fight) Win();
    game.Wait(0.5);
    game.Restart();
    support::ReturnHome(game);
    float met = 0;
    float total = 0;
    // Fills `met` and `total`, which are floats and are cut to whole numbers for both texts: 1 and
    // 6 read "1/6" on the tile.
    Manager().GetCurrentMissionSetProgression(player::VZProfile::Instance()->CurrentDojo(), met, total);
    ASSERT_GE(met, 1);  // Met and not yet claimed.
    const std::string dojo =
        player::VZProfile::Instance()->CurrentDojo() == StaffDojo::SorelDo ? "SorelDo" : "VantorZel";
    EXPECT_EQ(game.TextOf("chapter." + dojo), fmt::format("{}/{}", int(met), int(total)));
    OpenMissions();
    EXPECT_EQ(game.TextOf("chapterProgress"), tools::Text("Missions.Progress", int(met), int(total)));
}

TEST_F(Missions, BothDojosCanBePlayedThroughTheirStoriesUpToComingSoon) {
    ForgetAllChapters();
    // The triggers are subscribed before the first chapter is completed, so that the events of
    // this run reach the stories counted at the end.
    for (Narrative& story : shell::GameConfig::NarrativesConfig().Narratives) story.Trigger.SubscribeTrigger();
    CompleteTheChapter();
    GoOnUntil("BuildingScene");

    // Each finished chapter leads to the other dojo.
    while (Manager().AreMoreChapters(player::VZProfile::Instance()->CurrentDojo())) {
        SettleInTheBuilding();
        const StaffDojo dojo = player::VZProfile::Instance()->CurrentDojo();
        const StaffDojo other = dojo == StaffDojo::SorelDo ? StaffDojo::VantorZel : StaffDojo::SorelDo;
        // Enters the other dojo while it has chapters left and stays with the current one
        // otherwise, so a dojo that runs out first does not cut the run short. Once the current
        // one has none left either, the loop condition ends the run.
        const std::string choice =
            fmt::format("SelectDojoPopUp/{}/enter", Manager().AreMoreChapters(other) ? other : dojo);
        CompleteTheChapter();
        GoOnUntil(choice);
        game.Tap(choice);
        game.UntilGone("SelectDojoPopUp");
    }
    for (const StaffDojo dojo : {StaffDojo::VantorZel, StaffDojo::SorelDo})
        EXPECT_FALSE(Manager().AreMoreChapters(dojo));
    for (const char* student : {"Rook", "Naveen", "Wren"})
        EXPECT_TRUE(player::VZProfile::Instance()->IsStaffOwned(student));
    for (const char* story : {"Story.Sorel.C07.Opening", "Story.Vantor.C07.Ending", "Story.Joins.Wren"}) {
        EXPECT_EQ(player::PlayerProfile::Instance()->TriggersCounter()[story], 2) << story;  // A veteran starts at 1.
    }

    SettleInTheBuilding();
    OpenMissions();
    EXPECT_TRUE(game.Shows("Coming soon"));
    EXPECT_FALSE(game.CanTap("completeChapter"));
    game.Tap("back");
    game.UntilGone("MissionsScene");
}

TEST_F(Missions, TheDojoChoiceThatOpensUnderADoubleTapTakesOnlyALaterTap) {
    // Kept to compare addresses: the same set from the manager means that no dojo has been entered
    // yet, another one that the choice was made.
    const MissionSetData& chapter = *Manager().CurrentMissionSet();
    ClaimTheChapter();
    // The point is taken while the button can still be found, because the later taps go to the
    // same place after the pop-up has opened.
    const QPointF finger = game.Find("completeChapter").point;
    game.TapAt(finger);
    game.Until([&] { return game.HasScene("SelectDojoPopUp"); }, "the dojo choice", 0.2);
    game.TapAt(finger);
    game.Wait(1);
    EXPECT_TRUE(game.HasScene("SelectDojoPopUp"));
    EXPECT_EQ(Manager().CurrentMissionSet(), &chapter);

    game.TapAt(finger);  // The same place, now that the choice has been seen, picks the dojo under it.
    game.UntilGone("SelectDojoPopUp");
    EXPECT_NE(Manager().CurrentMissionSet(), &chapter);
}

TEST_F(Missions, TheFirstChapterLocksTheWayOutOnlyForAReadyMissionThatHasARow) {
    ForgetAllChapters();
    const auto& missions = Manager().CurrentMissionSet()->Missions;

    // The order matters. With the last mission ready, the one without a row, the player gets out
    // and the next pass can open the screen again; the pass with the first mission ends locked in,
    // so it comes last.
    for (const auto& [ready, canLeave] : {std::pair(&missions.back(), true), std::pair(&missions.front(), false)}) {
        ready->Requirement.UpdateStat(1);
        game.Tap("missions");
        game.UntilScene("MissionsScene");
        // Touches the place and not the control by name, so that the tap is made even while the
        // way out is locked.
        game.TapAt(engine::CentreOf(support::VisibleItems("back").back()));
        game.Wait(0.5);
        EXPECT_EQ(game.HasScene("MissionsScene"), !canLeave) << ready->missionID;
    }
}

}  // namespace

}  // namespace progression
