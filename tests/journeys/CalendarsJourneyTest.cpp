/*
 * Plays the daily rewards and the season pass through their screens, as a player would, with the
 * clock under the test's control. The fixture starts a veteran's game on a fixed date; the tests
 * then move time with JumpClock while the game runs, or with ComeBackAfter, which restarts it.
 * What the screens did is read back from the profile, the balances and the analytics events. The
 * profile counts days from 0 and the screens count them from 1, so SeasonPassReceived(7) speaks of
 * "day8".
 */
#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/rewards/RewardsBundle.h"
#include "progression/season_pass/SeasonPassItem.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "shell/config/GameConfig.h"
#include "support/AnalyticsEvents.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/scenes/SceneFlowHandler.h"
#include "tools/time/TimeManager.h"

namespace progression {

namespace {

// In seconds, the unit that Restart and JumpClock take.
constexpr double kDay = 24 * 3600;

/// It is the fifth day of a season.
class Calendars : public testing::Test {
protected:
    Calendars() { support::StartAsVeteran(game); }

    // Looked up at each call, so that no test holds on to an instance across a restart.
    static player::VZProfile& Profile() { return *player::VZProfile::Instance(); }
    static DailyRewardManager& Manager() { return *DailyRewardManager::Instance(); }
    static int Gems() { return player::PlayerProfile::Instance()->HardCurrency(); }

    // On failure the ASSERT leaves only this helper, not the test that called it.
    void OpenThePass() {
        ASSERT_TRUE(Manager().TryToDisplaySeasonPass(true));
        game.UntilScene("SeasonPassScreen");
    }

    // Works once a season, since "buyPass" goes away with the purchase. The past days' rewards are
    // revealed to the end before it returns, so that callers can check balances at once.
    void BuyThePass() {
        OpenThePass();
        game.Tap("buyPass");
        game.Tap("confirmPurchase");
        game.UntilScene("RewardsScreen");
        EXPECT_TRUE(game.Shows("Your season so far"));
        support::FinishReveals(game);
    }

    void ComeBackAfter(double seconds) {
        game.Restart(seconds);
        support::ReturnHome(game);
    }

    // The season starts on 12 January, so the 16th is day 5, with four days passed. Ten o'clock
    // leaves the 14 hours to midnight that the daily test's first jump counts on.
    support::Driver game{{.now = protocol::DateTime::FromParts(2026, 1, 16, 10)}};
};

TEST_F(Calendars, OneDayCanBeClaimedEachDateAndTheNextCycleFollows) {
    for (int claim = 0; claim < 8; ++claim) {
        Manager().TryToDisplayDailyRewards();
        game.UntilScene("DailyRewardScreen");
        // Back must leave this screen open: the taps that follow still need its days.
        game.Back();
        // The next day's reward is tapped first and must give nothing. The remainder wraps the
        // week: the seventh claim tries day 1 before taking day 7, and the eighth takes day 1 of
        // the new cycle.
        game.Tap(fmt::format("day{}", (claim + 1) % 7 + 1));
        game.Wait(1);
        EXPECT_FALSE(game.HasScene("RewardsScreen"));
        game.Tap(fmt::format("day{}", claim % 7 + 1));
        support::FinishReveals(game);

        Manager().TryToDisplayDailyRewards();
        game.Wait(1);
        EXPECT_FALSE(game.HasScene("DailyRewardScreen"));
        game.JumpClock(claim == 0 ? 14 * 3600
                                  : claim * kDay);  // Just past midnight; then days away, none of them lost.
    }
    EXPECT_EQ(Profile().CurrentDailyCycle(), 1);
    // Counted from 0: the eighth claim took day 1 of the second cycle, so day 2 is next.
    EXPECT_EQ(Profile().CurrentDailyReward(), 1);
    EXPECT_EQ(support::AnalyticsEvents("daily_reward_cycle_ended").size(), 1u);
}

TEST_F(Calendars, ThePassDressesTheDaysInSightFirstAndTheRestInTheirPlaces) {
    // The caption of a day's look, or nothing while the day shows none.
    const auto captionOf = [](const SeasonPassItem* day) -> std::string {
        // Walks down through all descendants, as the caption may lie at any depth. An item without
        // that property yields an invalid QVariant and is passed over.
        QList<QQuickItem*> below = day->childItems();
        while (!below.empty()) {
            const QQuickItem* item = below.takeLast();
            if (const QVariant caption = item->property("caption"); caption.isValid() && item->isVisible())
                return caption.toString().toStdString();
            below.append(item->childItems());
        }
        return {};
    };
    const auto days = [] {
        std::vector<SeasonPassItem*> found =
            engine::FindAllInChildren<SeasonPassItem>(tools::SceneFlowHandler::GetLastScene()->Root);
        // The final reward is a SeasonPassItem too, but has no day number to compare. The others
        // are sorted by their place on screen, so that an index means a day whatever order the
        // search finds them in.
        std::erase_if(found, [](const SeasonPassItem* day) { return day->property("isFinal").toBool(); });
        std::ranges::sort(found, {}, [](const SeasonPassItem* day) { return day->mapToScene({}).x(); });
        return found;
    };
    // The days' row lies in the list's content.
    const auto inSight = [](const SeasonPassItem* day) {
        // Three steps up: row, content, list. Another layer in the screen's layout would make this
        // measure against the wrong item.
        const QQuickItem* list = day->parentItem()->parentItem()->parentItem();
        return day->mapRectToScene(day->boundingRect()).intersects(list->mapRectToScene(list->boundingRect()));
    };

    ASSERT_TRUE(Manager().TryToDisplaySeasonPass(true));
    // The days are read as soon as the scene is there. A wait here would let the later frames
    // dress the rest, and the count below would no longer tell the two stages apart.
    game.Until([&] { return game.HasScene("SeasonPassScreen"); });
    const std::vector<SeasonPassItem*> first = days();
    ASSERT_GT(first.size(), 20u);
    const auto dressed =
        std::ranges::count_if(first, [&](const SeasonPassItem* day) { return !captionOf(day).empty(); });
    EXPECT_LT(dressed, static_cast<long>(first.size()) / 2) << "the days out of sight come in the frames after";
    const SeasonPassItem* today = first.at(Manager().DaysPassed());
    EXPECT_TRUE(inSight(today)) << "the pass opens at today";
    EXPECT_EQ(captionOf(today), "Day 5");

    game.Wait(1);
    const std::vector<SeasonPassItem*> all = days();
    ASSERT_EQ(all.size(), first.size());
    for (std::size_t index = 0; index < all.size(); ++index) {
        EXPECT_EQ(all[index]->property("dayNumber").toInt(), static_cast<int>(index) + 1);
        EXPECT_EQ(captionOf(all[index]), fmt::format("Day {}", index + 1));
    }
    // This is the item found before the wait: the later frames must dress the items in place and
    // leave the list where it opened.
    EXPECT_TRUE(inSight(today));

    // The dates run from the first day to the final reward's, and count as many days as the pass shows.
    const QDate start(2026, 1, 12);
    const auto shortDate = [](QDate date) { return QLocale().toString(date, QLocale::ShortFormat).toStdString(); };
    EXPECT_EQ(game.TextOf("seasonDates"),
              shortDate(start) + " – " + shortDate(start.addDays(static_cast<qint64>(all.size()))));
}

TEST_F(Calendars, APassBoughtInMidSeasonGivesThePastDaysAndLastsToTheFinalReward) {
    const int coins = player::PlayerProfile::Instance()->SoftCurrency();
    BuyThePass();
    EXPECT_EQ(player::PlayerProfile::Instance()->SoftCurrency(), coins + 450);  // A pack day lies among them.
    // Index 4 is today, day 5, which comes with the past days; tomorrow's does not.
    EXPECT_TRUE(Profile().SeasonPassReceived(4));
    EXPECT_FALSE(Profile().SeasonPassReceived(5) || game.CanTap("buyPass"));

    ComeBackAfter(3 * kDay);
    OpenThePass();
    // Holding a day only shows what it gives. Letting go after that must not claim it, while the
    // short tap below does.
    game.Press(game.Find("day8").point);
    game.Wait(1.2);
    EXPECT_TRUE(game.Shows("300 coins"));
    game.Release();
    EXPECT_FALSE(Profile().SeasonPassReceived(7));
    game.Tap("day8");
    support::FinishReveals(game);
    EXPECT_TRUE(Profile().SeasonPassReceived(7));

    // 16 January and 3 and 19 days make 7 February, with most days since the purchase unclaimed.
    ComeBackAfter(19 * kDay);
    OpenThePass();
    EXPECT_TRUE(game.Shows("2 days left"));
    // Recovering the lost days costs 19 * 15 = 285 gems. The balance is set to 284, whatever it
    // was, so that one gem decides whether the button works.
    player::PlayerProfile::Instance()->ModifyHardCurrency(19 * 15 - 1 - Gems());
    game.Tap("finalDay");
    game.UntilScene("DayRecoveryPopUp");
    EXPECT_THAT(game.TextOf("lostDay"), testing::Not(testing::HasSubstr("Day")));  // A lost day is a bare number.
    EXPECT_FALSE(static_cast<engine::Button*>(support::VisibleItems("recover").front())->Interactable());
    game.Back();
    game.UntilGone("DayRecoveryPopUp");

    player::PlayerProfile::Instance()->ModifyHardCurrency(1);
    game.Tap("finalDay");
    game.Tap("recover");
    support::FinishReveals(game);
    // Recovery gives back the lost days only; the final reward takes a tap of its own.
    EXPECT_FALSE(Profile().IsStaffOwned("Brannoch"));
    game.Tap("finalDay");
    support::FinishReveals(game);
    EXPECT_TRUE(Profile().IsStaffOwned("Brannoch"));
}

TEST_F(Calendars, APassBelongsToTheSeasonItWasBoughtInThoughItsScreenNeverOpenedByItself) {
    // From 16 January to 13 February, into the next season: a pass for "Embers" is refused there,
    // and one for "Lanterns" is granted.
    game.JumpClock(28 * kDay);
    RewardsBundle{{{RewardType::SeasonPass, "Embers", 1}}}.ProcessAndDisplayRewardBundle(true);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("not available"));

    RewardsBundle{{{RewardType::SeasonPass, "Lanterns", 1}}}.ProcessAndDisplayRewardBundle(true);
    support::FinishReveals(game);
    ComeBackAfter(60);
    EXPECT_TRUE(Profile().LastSeasonPassBought() && Profile().SeasonPassReceived(0));

    ComeBackAfter(56 * kDay);  // The same season has come round again.
    EXPECT_EQ(shell::GameConfig::SeasonPass().TryGetCurrentSeasonPassEvent()->id, "Lanterns");
    // The season's id is the same as at the purchase, so the id alone cannot tell whether the pass
    // still holds: the earlier run's pass and its received days must both be gone.
    EXPECT_FALSE(Profile().LastSeasonPassBought() || Profile().SeasonPassReceived(0));
}

}  // namespace

}  // namespace progression
