#include <gtest/gtest.h>

#include "fight/config/FightModeType.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"
#include "shell/config/GameConfig.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/events/EventsManager.h"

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

    void OpenMissions() {
        game.Tap("missions");
        game.UntilScene("MissionsScene");
    }

    void MeetAndClaimTheChapter() {
        const MissionSetData& chapter = *Manager().CurrentMissionSet();
        for (const MissionData& mission : chapter.Missions)
            mission.Requirement.UpdateStat(mission.Requirement.CheckValue);
        OpenMissions();
        for (std::size_t claims = 0; claims < chapter.Missions.size(); ++claims) {
            game.Tap("claim");
            support::FinishReveals(game);
        }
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
    game.Back();
    game.UntilGone("MissionsScene");

    Win();
    EXPECT_EQ(Manager().GetTotalMissionsReadyToClaim(), 1);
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

TEST_F(Missions, EveryChapterOfADojoCanBeCompletedUpToComingSoon) {
    while (Manager().AreMoreChapters(StaffDojo::VantorZel)) {
        const int chapter = Manager().GetCurrentChapterIndex(StaffDojo::VantorZel);
        MeetAndClaimTheChapter();
        game.Tap("completeChapter");
        game.UntilScene("SelectDojoPopUp");
        EXPECT_TRUE(Manager().IsChapterComplete(StaffDojo::VantorZel, chapter));

        Manager().SetNextChapter(StaffDojo::VantorZel);
        game.Step();
        game.Restart();
        support::ReturnHome(game);
    }
    EXPECT_TRUE(player::VZProfile::Instance()->IsStaffOwned("Rook"));

    OpenMissions();
    EXPECT_TRUE(game.Shows("Coming soon"));
    EXPECT_FALSE(game.CanTap("completeChapter"));
    game.Tap("back");
    game.UntilGone("MissionsScene");
}

TEST(FirstChapter, LocksTheWayOutOnlyForAReadyMissionThatHasARow) {
    support::Driver game;
    support::StartAsVeteran(game);
    MissionsManager& manager = *MissionsManager::Instance();
    for (const auto& field : manager.SavedFields()) field.set(protocol::Json::object());
    manager.InitializeMissionSet(StaffDojo::VantorZel);
    const auto& missions = manager.CurrentMissionSet()->Missions;

    for (const auto& [ready, canLeave] : {std::pair(&missions.back(), true), std::pair(&missions.front(), false)}) {
        ready->Requirement.UpdateStat(1);
        game.Tap("missions");
        game.UntilScene("MissionsScene");
        game.TapAt(engine::CentreOf(support::VisibleItems("back").back()));
        game.Wait(0.5);
        EXPECT_EQ(game.HasScene("MissionsScene"), !canLeave) << ready->missionID;
    }
}

}  // namespace

}  // namespace progression
