/*
 * Checks what the game asks or tells the player outside of play, and what it reports about that:
 * the age gate, the rating prompt, reminders, push registration, funnel and waiting events, and
 * the pre-order gift. Most tests change the clock or restart the game, because the rules concern
 * what is remembered between days and runs. Tests on the store fixture begin with a prepared
 * player, while those that create their own driver begin at the first screens or attach to the
 * backend before the login.
 */
#include "StoreFixture.h"
#include "engine/core/Component.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/notifications/LocalNotifications.h"
#include "store/analytics/GameplayEvents.h"
#include "store/consent/Birthday.h"
#include "store/notifications/GameNotifications.h"
#include "store/pre_order/PreOrderServiceProvider.h"
#include "support/BackendTap.h"
#include "support/Controls.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"

namespace store {
namespace {

using namespace std::chrono_literals;
using tools::GameEvents;

// The year is picked by its distance from the current one, so 18 gives an adult only if the day
// and month have been reached. The tests below accept 3 March and refuse 10 March with the same
// 18, and therefore need a game clock between those dates.
void EnterBirthday(support::Driver& game, int day, int month, int yearsAgo) {
    for (const auto& [list, position] : {std::pair("day", day), {"month", month}, {"year", yearsAgo}}) {
        game.Tap(list);
        game.Tap(fmt::format("{}.{}", list, position));
    }
    game.Tap("confirmAge");
}

TEST(AgeGate, CountsWholeYears) {
    EXPECT_EQ(AgeOn(2027y / 3 / 3, 2009y / 3 / 3), 18);
    // One day short of the birthday: 2027 - 2009 = 18, less the year not yet completed, gives 17.
    EXPECT_EQ(AgeOn(2027y / 3 / 3, 2009y / 3 / 4), 17);
    // Someone born on 29 February has not completed the year on 28 February, even when the year
    // has no later day in that month.
    EXPECT_EQ(AgeOn(2026y / 2 / 28, 2008y / 2 / 29), 17);
}

TEST(AgeGate, WantsARealDateAndAsksAnAdultOnlyOnce) {
    support::Driver game;
    game.Tap("confirmAge");
    EXPECT_TRUE(game.IsShown("invalidData"));
    // Every list has a choice, yet 31 February does not exist, so it is refused just like an empty
    // form.
    EnterBirthday(game, 31, 2, 30);
    EXPECT_TRUE(game.IsShown("invalidData"));
    EnterBirthday(game, 3, 3, 18);
    // Nothing on this machine opens a link, and the notice says so before anything else of the game has woken.
    for (const auto& [control, url] :
         {std::pair("privacyPolicy", "https://example.org/privacy"), {"termsOfService", "https://example.org/terms"}}) {
        game.Tap(control);
        game.Wait(0.3);
        EXPECT_EQ(platform::Device::Instance().OpenedUrls().back(), url);
        EXPECT_TRUE(game.Shows(tools::Text("Common.NoBrowser", url))) << control;
        // The toast and the text may have different parents, so both rectangles are mapped to
        // scene coordinates before they are compared.
        const auto onStage = [](const char* name) {
            const QQuickItem* item = support::VisibleItems(name).at(0);
            return item->mapRectToScene(item->boundingRect());
        };
        EXPECT_FALSE(onStage("toast").intersects(onStage("privacyText"))) << "the toast leaves the notice readable";
    }
    support::PassFirstScreens(game);

    game.Restart();
    // Nothing is entered after the restart, so reaching the play button shows that the accepted
    // age was remembered.
    game.Find("play", 60);
}

TEST(AgeGate, RefusesAMinorAtEveryStart) {
    support::Driver game;
    EnterBirthday(game, 10, 3, 18);
    // The birthday is not entered again. The refusal has to come from storage, and it leaves no
    // control through which another date could be given.
    game.Restart();
    game.Wait(5);
    EXPECT_TRUE(game.IsShown("invalidAge"));
    EXPECT_TRUE(support::TouchableControls().empty());
}

class RateUs : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Raised before each test, so that a mission set has been completed by the time the home
        // scene opens.
        tools::CallEvent(GameEvents::OnMissionSetCompleted, tools::MissionEventParams("Sorel.C01"));
    }

    /// How often the prompt has opened.
    int EnterHome() {
        // A prompt left open from an earlier visit would otherwise be counted again.
        support::CloseAllPopups(game);
        tools::OpenMainScene(tools::SceneIdentifier::MainAccessScene);
        game.Wait(6);
        // The daily reward may be in front on arrival. It is closed and more time given, so that
        // the prompt has its turn before the count.
        tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::DailyRewardScreen);
        game.Wait(2);
        // A count, unlike a yes or no, would also reveal a prompt that opened twice.
        return static_cast<int>(std::ranges::count(game.Scenes(), "RateUsPopUp"));
    }

    std::string Rate(int stars) {
        game.Tap(fmt::format("star{}", stars));
        // A second tap on another star must not change the rating: the links checked by the tests
        // still belong to the first one.
        game.Tap("star1");
        game.UntilGone("RateUsPopUp");
        return platform::Device::Instance().OpenedUrls().back();
    }
};

TEST_F(RateUs, FiveStarsLeadToTheStoreAndEndThePrompts) {
    ASSERT_EQ(EnterHome(), 1);
    EXPECT_EQ(Rate(5), "https://store.example.org/store/apps/details?id=org.example.vantorzel");
    game.JumpClock(2 * 86400);
    EXPECT_EQ(EnterHome(), 0);
}

TEST_F(RateUs, ADismissalWaitsADayAndSomeFightsAndFewerStarsLeadToAMail) {
    ASSERT_EQ(EnterHome(), 1);
    game.Back();
    game.JumpClock(2 * 86400);
    // Two days have passed but no fights, and both are needed before the prompt returns.
    EXPECT_EQ(EnterHome(), 0);
    for (int fight = 0; fight < 10; ++fight) Account().DecrementFightsForRating();
    support::CloseAllPopups(game);
    ASSERT_EQ(EnterHome(), 1);
    // The subject is percent-encoded in the link, whereas the toast shows it in readable form for
    // a player who has to type it.
    EXPECT_EQ(Rate(3), "mailto:support@example.org?subject=I%20rate%20Vantor%20Zel%20with%203%20stars%2C%20because");
    EXPECT_EQ(game.TextOf("toast"),
              "Nothing on this device can send mail. Write to support@example.org with the subject "
              "“I rate Vantor Zel with 3 stars, because” and finish the sentence.");
}

class Reminders : public StoreFixture {
protected:
    static PushNotificationEntry& Entry() {
        return *GameNotifications::Instance()->Entry(PushNotificationIdentifier::PlayReminder);
    }
    static std::size_t Pending() { return engine::FindObjectOfType<platform::LocalNotifications>()->Pending().size(); }
};

TEST_F(Reminders, AreScheduledOncePerDelayAndReplaceThoseOfEarlierRuns) {
    EXPECT_FALSE(Entry().Push(60));
    Entry().PushMany(3, 3);
    // The same call again must not add to the nine that are already waiting.
    Entry().PushMany(3, 3);
    EXPECT_EQ(Pending(), 9u);
    game.Step();

    game.Restart();
    support::ReturnHome(game);
    // Still nine after a second start: those of the earlier run are neither lost nor doubled.
    EXPECT_EQ(Pending(), 9u);
    Entry().PushTwiceADay(protocol::TimeSpan::FromHours(30));
    // A different plan replaces the nine instead of joining them.
    EXPECT_EQ(Pending(), 2u);
    Entry().CancelAllNotifications();
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(Reminders, ShowWhenTheyAreDue) {
    Entry().PushMany(3, 3);
    game.JumpClock(86400);
    game.Wait(2);
    EXPECT_EQ(game.TextOf("notificationBody"), Entry().Message());
    // Of the nine, the three for the first day have come due and six remain.
    EXPECT_EQ(Pending(), 6u);
}

TEST(Push, RegistersTheDeviceOnceLoggedInAndNeverLogsItsToken) {
    support::Driver game;
    support::BackendTap backend;
    // Attached before the login, because the registration is sent in the course of it and would
    // otherwise be missed.
    backend.Attach();
    support::StartAsVeteran(game);
    const std::string token = platform::Preferences::OfDevice().GetString("pushToken");
    const auto sent = backend.Sent("RegisterPushDevice");
    // Stops the test here if nothing was sent, since the next lines read the first entry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["DeviceToken"], token);
    EXPECT_EQ(sent[0]["ConfirmationMessage"], "Push notifications registered successfully");
    // Searching the log for the token says something only if there is a token.
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(game.Log().CountLogged(token), 0);
}

using Analytics = StoreFixture;

TEST_F(Analytics, AFunnelStepIsReportedOnceInAPlayersHistory) {
    const auto complete = [](const char* chapter) {
        tools::CallEvent(GameEvents::OnMissionSetCompleted, tools::MissionEventParams(chapter));
    };
    // Another chapter must not count as the end of the tutorial.
    complete("Vantor.C02");
    EXPECT_TRUE(support::AnalyticsEvents("tutorial_completed").empty());
    complete("Vantor.C01");
    game.Step();
    game.Restart();
    support::ReturnHome(game);
    // The same step after a restart. The counts below stay those of a single completion, so the
    // history must outlast the run.
    complete("Vantor.C01");

    const auto step = support::AnalyticsEvents("funnel_event_completed_vantor_chapter01");
    ASSERT_EQ(step.size(), 2u) << "one for analytics, one for attribution";
    EXPECT_EQ(step[1]["parameters"]["af_tutorial_id"], "110");
    EXPECT_EQ(support::AnalyticsEvents("tutorial_completed").size(), 1u);
}

TEST_F(Analytics, NoWaitingIsReportedAfterTheSearchHasEnded) {
    GameplayEvents::TrackMatchmakingWaitingTimeEvents();
    // Tracking twice must not start a second series: after 100 seconds there is still one event.
    GameplayEvents::TrackMatchmakingWaitingTimeEvents();
    game.JumpClock(100);
    GameplayEvents::UntrackMatchmakingWaitingTimeEvents();
    // Long enough for a later waiting event to come due if tracking were still running.
    game.JumpClock(600);
    EXPECT_EQ(support::AnalyticsEvents("waiting_time_multiplayer_01").size(), 1u);
    EXPECT_TRUE(support::AnalyticsEvents("waiting_time_multiplayer_02").empty());
}

using PreOrder = StoreFixture;

TEST_F(PreOrder, LeavesOutASkinThatThePlayerHas) {
    // The full gift is a skin and 100 hard currency. Once the skin is owned, the currency remains
    // as the single reward.
    ASSERT_EQ(PreOrderServiceProvider::PreOrderReward().Count(), 2);
    Progress().AddStaffSkin("Tobiah", "Nightshift");
    PreOrderServiceProvider::OpenPreOrderScreen({}, {});
    game.UntilScene("PreOrderCompensationScreen");
    EXPECT_EQ(PreOrderServiceProvider::PreOrderReward().rewards,
              (std::vector<progression::Reward>{{.Type = progression::RewardType::HardCurrency, .Qty = 100}}));
}

}  // namespace
}  // namespace store
