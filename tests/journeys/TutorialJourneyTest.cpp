#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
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

bool HasSeen(const std::string& id) {
    return player::PlayerProfile::Instance()->TriggersCounter()[id] > 0;
}

TEST(Tutorial, CountsTheBoutAfterTheDeckWhenTheGameEndsOnItsResults) {
    const struct {
        const char* screen;
        std::function<bool(support::Driver&)> reached;
    } screens[] = {
        {"the verdict", [](support::Driver& game) { return game.CanTap("showResults"); }},
        {"the tally", [](support::Driver& game) { return game.HasScene("FightingTally"); }},
    };
    const struct {
        const char* way;
        std::function<void(support::Driver&)> end;
    } ends[] = {
        {"closed", [](support::Driver& game) { engine::Quit(), game.Step(), game.Restart(5); }},
        {"killed", [](support::Driver& game) { game.Restart(5); }},
    };
    for (const auto& [screen, reached] : screens) {
        for (const auto& [way, end] : ends) {
            SCOPED_TRACE(fmt::format("{} on {}", way, screen));
            support::Driver game;
            support::Newcomer player(game);
            player.PlayTheTutorialUntil([&] { return HasSeen("Ftue.DeckDone") && reached(game); });
            const int coins = player::PlayerProfile::Instance()->SoftCurrency();
            const int xp = player::VZProfile::FindOwnedStaff("Tobiah")->XP;
            ASSERT_TRUE(HasSeen("Ftue.QuickPlayWon"));

            end(game);
            player.PressPlay();
            game.UntilScene("MainAccessScene");
            EXPECT_EQ(player::PlayerProfile::Instance()->SoftCurrency(), coins);
            EXPECT_EQ(player::VZProfile::FindOwnedStaff("Tobiah")->XP, xp);
            player.PlayTheTutorialUntil([&] {
                if (game.HasScene("ChampionshipScene")) throw support::DriverError("Sent to fight again");
                return HasSeen("Ftue.LevelledUp");
            });
            EXPECT_TRUE(player.seen.contains("Ftue.LevelUp.Resume"));
            player.PlayTheTutorial();
            ExpectAtTheLake(game);
        }
    }
}

}  // namespace

}  // namespace progression
