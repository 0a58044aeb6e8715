/*
 * Plays the first chapter of both dojos in one sitting, then leaves the game for a week and checks
 * that nothing saved was lost. Possessions takes a snapshot before the restart and another after
 * it, and the two must be equal. Only then does the test go home, where energy, calendar and rooms
 * show what the week brought, and play on into the next chapter.
 */
#include <gtest/gtest.h>

#include "player/account/PlayerProfile.h"
#include "player/config/PlayerConfig.h"
#include "player/progress/VZProfile.h"
#include "player/state/RoomSaveState.h"
#include "progression/missions/MissionsManager.h"
#include "shell/config/GameConfig.h"
#include "support/CampaignPlayer.h"
#include "support/Errands.h"
#include "support/Navigation.h"
#include "support/Plans.h"
#include "support/Veteran.h"

namespace progression {

namespace {

using building::RoomState;
using player::StaffDojo;

constexpr double kWeek = 7 * 24 * 3600;

class Campaign : public testing::Test {
protected:
    static player::PlayerProfile& Account() { return *player::PlayerProfile::Instance(); }
    static player::VZProfile& Profile() { return *player::VZProfile::Instance(); }

    /// Every saved field of the progress and the missions, and the balances that do not grow by themselves.
    static protocol::Json Possessions() {
        protocol::Json all = {{"coins", Account().SoftCurrency()}, {"gems", Account().HardCurrency()}};
        // Keyed by the saved name, so that a failed comparison names the field that changed.
        for (const auto& field : Profile().SavedFields()) all[field.name] = field.get();
        for (const auto& field : MissionsManager::Instance()->SavedFields()) all[field.name] = field.get();
        return all;
    }

    support::Driver game;
    // Declared after the game, which it is built from.
    support::CampaignPlayer player{game};
};

TEST_F(Campaign, BothFirstChaptersTakeOneSittingAndAWeekAwayLosesNothing) {
    for (const char* chapter : {"Vantor.C01", "Sorel.C01"}) {
        const support::ChapterReport report = player.PlayChapter();
        EXPECT_EQ(report.chapter, chapter);
        EXPECT_EQ(report.breaks, 0) << chapter;
    }
    ASSERT_TRUE(MissionsManager::Instance()->FirstChapterOnBothDojosComplete());

    // Energy is first fought down below the cap; otherwise finding it at the cap later would not
    // show that it grew back.
    const int cap = shell::GameConfig::PlayerConfig().CapMaxEnergy;
    while (Account().Energy() >= cap) support::Fight(game, "Ranked", support::PlanFight(StaffDojo::VantorZel).student);
    support::EnterDojo(game, StaffDojo::VantorZel);
    support::StaffRoom(game, "0", "Marisol");
    const protocol::Json before = Possessions();
    const int calendarDay = Profile().CurrentDailyReward();

    game.Restart(kWeek);
    support::PassFirstScreens(game);
    // Compared before "play" is tapped, since claiming at home changes the possessions. An empty
    // JSON patch means that both are equal.
    EXPECT_EQ(protocol::Json::diff(before, Possessions()), protocol::Json::array());

    game.Tap("play");
    game.UntilScene("MainAccessScene");
    EXPECT_EQ(Account().Energy(), cap);
    support::Settle(game);
    EXPECT_EQ(Profile().CurrentDailyReward(), calendarDay + 1) << "the calendar has waited";

    // Both dojos must have a full room waiting, and collecting from it must change the cards
    // owned.
    for (const StaffDojo dojo : {StaffDojo::SorelDo, StaffDojo::VantorZel}) {
        support::EnterDojo(game, dojo);
        const auto full = support::FindRoom({RoomState::Full});
        ASSERT_TRUE(full);
        const protocol::Json cards = Possessions()["_ownedCards"];
        support::CollectFromRoom(game, full->RoomID, false);
        EXPECT_NE(Possessions()["_ownedCards"], cards);
    }
    EXPECT_EQ(player.PlayChapter().chapter, "Vantor.C02");
}

}  // namespace

}  // namespace progression
