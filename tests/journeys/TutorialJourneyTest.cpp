#include <gtest/gtest.h>

#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Newcomer.h"

namespace progression {

namespace {

void ExpectAtTheLake(support::Driver& game) {
    game.Wait(1);
    EXPECT_TRUE(game.HasScene("BuildingScene"));
    EXPECT_EQ(player::VZProfile::Instance()->CurrentDojo(), player::StaffDojo::SorelDo);
    EXPECT_TRUE(MissionsManager::Instance()->IsChapterComplete(player::StaffDojo::VantorZel, 0));
    EXPECT_TRUE(shell::GameConfig::GodBoxConfig().HasSeenAllFTUE());
}

TEST(Tutorial, LeadsANewPlayerFromTheFirstLaunchToTheSecondDojo) {
    support::Driver game;
    support::Newcomer player(game);
    player.PlayTheTutorial();

    ExpectAtTheLake(game);
    EXPECT_EQ(player::PlayerProfile::Instance()->TriggersCounter()["LastFTUE"], 1);
    for (const char* id :
         {"Story.FirstBout", "Story.Prologue", "Ftue.WildCards", "Ftue.Kata", "Story.Vantor.C01.Ending"}) {
        EXPECT_TRUE(player.seen.contains(id)) << id;
    }
}

TEST(Tutorial, NeverStrandsAPlayerWhoRestartsAtEveryStep) {
    support::Driver game;
    support::Newcomer player(game);
    player.readsCards = false;
    player.PlayTheTutorial([&](const std::string&) {
        game.Restart(5);
        player.PressPlay();
    });
    ExpectAtTheLake(game);
}

}  // namespace

}  // namespace progression
