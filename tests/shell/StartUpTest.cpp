/*
 * Plays the start of the game from the first gates to the Play button, with a tap on the backend
 * that can refuse, drop or rewrite answers. Most tests first get through one complete start and
 * then relaunch, because a later start skips the gates and goes straight to loading. Faults are
 * set right after the relaunch, so that they are in place before loading asks for the data. The
 * tests then read the loading bar, the scenes and the requests sent to see where the start
 * stopped.
 */
#include <gmock/gmock.h>
#include <set>

#include "engine/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "player/account/PlayerProfile.h"
#include "support/BackendTap.h"
#include "support/Veteran.h"
#include "tools/time/TimeManager.h"

namespace shell {
namespace {

class StartUp : public testing::Test {
protected:
    StartUp() { backend.Attach(); }

    void Relaunch() {
        // A restart needs the tap attached again, just as the constructor does for the first
        // start.
        game.Restart();
        backend.Attach();
    }

    /// Starts again as a player who has been through the gates.
    void RelaunchAfterFirstStart() {
        support::PassFirstScreens(game);
        game.Wait(5);
        Relaunch();
    }

    void EnterBirthday() {
        for (const char* control : {"day", "day.2", "month", "month.2", "year", "year.25", "confirmAge"})
            game.Tap(control);
    }

    // Declared before the game, so it is destroyed after it and is still there while the game
    // shuts down.
    support::BackendTap backend;
    support::Driver game;
};

TEST_F(StartUp, AFirstLaunchPassesTheGatesAndPlayOpensTheFirstFight) {
    EnterBirthday();
    game.Tap("acceptPrivacy");
    // A refusal leads back to the privacy screen, from which the permission can be asked for
    // again.
    game.Tap("permissionDeny");
    game.Tap("acceptPrivacy");
    game.Tap("permissionAllow");
    support::PassFirstScreens(game);
    game.Tap("play");
    game.UntilScene("ChampionshipScene");
    EXPECT_FALSE(game.HasScene("InitScene"));
}

TEST_F(StartUp, NeverAskingAgainLeadsToTheSettingsPage) {
    EnterBirthday();
    game.Tap("acceptPrivacy");
    game.Tap("permissionNever");
    Relaunch();
    game.Tap("acceptPrivacy");
    game.Wait(1);
    // After "never" the ordinary request does not come up again. The page that does offers to
    // allow but has no "never", which is how the two are told apart.
    EXPECT_FALSE(game.IsShown("permissionNever"));
    game.Tap("permissionAllow");
    game.UntilScene("LoadingScreen");
}

TEST_F(StartUp, AdvertConsentIsGivenOnlyAtTheFirstLaunch) {
    constexpr const char* kConsent = "AdManagement.AdManager._gdprApproved";
    support::PassFirstScreens(game);
    // Overwrites the consent by hand; if a later start gave it again, the value would no longer be
    // "false".
    platform::Preferences::Instance().SetString(kConsent, "false");
    RelaunchAfterFirstStart();
    support::PassFirstScreens(game);
    EXPECT_EQ(platform::Preferences::Instance().GetString(kConsent), "false");
}

TEST_F(StartUp, ALaterLaunchAsksNothingAndTheBarOnlyRises) {
    RelaunchAfterFirstStart();
    game.Until([&] { return game.IsShown("loadingBar"); });
    int shown = 0;
    game.Until([&] {
        const int now = std::atoi(game.TextOf("loadingBar").c_str());
        // The exchange stores the new reading and returns the previous one, so each poll is
        // compared with the last: 34 after 22 passes, 22 after 34 fails. The atoi call above stops
        // at the percent sign.
        EXPECT_GE(now, std::exchange(shown, now));
        return game.IsShown("play");
    });
    EXPECT_EQ(shown, 100);
    EXPECT_LT(engine::Time::RealTime(), 3.5);
    EXPECT_EQ(backend.Sent("SetProfileLanguage").size(), 1u) << "the language is told once, not at every start";
}

TEST_F(StartUp, ATipTurnsEveryFourSecondsOrOnATap) {
    RelaunchAfterFirstStart();
    game.Until([&] { return game.CanTap("tip"); });
    std::set<std::string> shown;
    for (int turn = 0; turn < 10; ++turn) {
        game.Tap("tip");
        const std::string tip = game.TextOf("tip");
        // Just short of the four seconds. If the tap did not restart the timer, the tip could turn
        // within this wait.
        game.Wait(3.9);
        EXPECT_EQ(game.TextOf("tip"), tip) << "a tap gives the new tip its full time";
        shown.insert(tip);
    }
    // Tips may repeat, so ten turns need to bring no more than four different ones.
    EXPECT_GT(shown.size(), 3u);

    std::set<std::string> turned;
    for (int turn = 0; turn < 10; ++turn) {
        game.Wait(4);
        turned.insert(game.TextOf("tip"));
    }
    EXPECT_GT(turned.size(), 3u);
}

TEST_F(StartUp, PlayAsksANamelessPlayerOfTheFirstChapterForANameOnce) {
    support::PassFirstScreens(game);
    player::PlayerProfile::Instance()->SetPlayedFtueScenes(2);  // Past the first fights and their story.
    // The position is kept because the second tap must land on the same spot even if the button
    // can no longer be found there. The two taps together may open just one name pop-up.
    const QPointF play = game.Find("play").point;
    game.TapAt(play);
    game.TapAt(play);
    game.UntilScene("PlayerNamePopUp");
    EXPECT_EQ(std::ranges::count(game.Scenes(), "PlayerNamePopUp"), 1);
}

TEST_F(StartUp, ALostConnectionAtAnyStepGivesOneNoticeThatQuits) {
    game.AllowError("ServiceUnavailable");
    game.AllowError("Get Force Update Version Failed.");
    RelaunchAfterFirstStart();
    for (const char* call : {"", "GetTitleData", "GetServerTime", "GetUserData", "GetUserInventory"}) {
        SCOPED_TRACE(call);
        // Takes back the previous round's drop, so that a single kind of call fails in each round.
        backend.Restore();
        backend.Drop(call);
        game.UntilScene("NotificationPopUp");
        // Leaves time for other calls to fail as well; they must not stack a second notice on the
        // first.
        game.Wait(3);
        EXPECT_THAT(game.Scenes(), testing::ElementsAre("InitScene", "LoadingScreen", "NotificationPopUp"));
        game.Tap("ok");
        EXPECT_TRUE(game.HasQuit());
        Relaunch();
    }
}

TEST_F(StartUp, AnyOtherFailureOffersARetry) {
    for (const char* expected : {"NotAllowed", "title data cannot be read", "Force Update", "ForceUpdateVersion"}) {
        game.AllowError(expected);
    }
    const auto withTitleText = [this](const char* key, protocol::Json text) {
        backend.Rewrite("GetTitleData", [key, text](protocol::Json& answer) {
            // A null text removes the key from the title data, and any other replaces its value.
            // This gives both a missing CardsConfig and a PlayerConfig whose number is a word.
            text.is_null() ? void(answer["Data"].erase(key)) : void(answer["Data"][key] = text);
        });
    };
    const std::function<void()> faults[] = {
        [&] { backend.Refuse("LoginWithAndroidDeviceID"); },
        [&] { backend.Refuse("GetCatalogItems"); },
        [&] { withTitleText("CardsConfig", nullptr); },
        [&] { withTitleText("PlayerConfig", R"({"CapMaxEnergy": "x"})"); },
        [&] { withTitleText("ForceUpdateVersion", nullptr); },
        [&] { backend.Refuse("GetUserInventory"); },
    };
    RelaunchAfterFirstStart();
    for (const auto& fault : faults) {
        // The distance from the start of the array is the index of the fault, so a failure names
        // its round: 0 for the refused login, 5 for the inventory.
        SCOPED_TRACE(&fault - faults);
        fault();
        game.UntilScene("SimpleOptionPopUp");
        // The fault has to be gone before the retry is tapped, or the retry would fail too and
        // Play would not appear.
        backend.Restore();
        game.Tap("ok");
        game.Find("play");
        Relaunch();
    }

    // The loop ended with a relaunch, so the first fault applies to a fresh start; this time the
    // offer is turned down.
    faults[0]();
    game.Tap("cancel");
    EXPECT_TRUE(game.HasQuit());
}

TEST_F(StartUp, ASavedGameThatCannotBeReadIsNeitherPassedNorReplaced) {
    game.AllowError("NotAllowed");
    RelaunchAfterFirstStart();
    // Forgets the first start's requests, so that any save found below was sent after the failed
    // read.
    backend.ForgetSent();
    backend.Refuse("GetUserData");
    game.UntilScene("SimpleOptionPopUp");
    // Over a minute on the pop-up: the bar must stay where it is, and no save may be sent over the
    // one that could not be read.
    game.Wait(65);
    EXPECT_EQ(game.TextOf("loadingBar"), "34%");
    EXPECT_THAT(backend.Sent("UpdateUserData"), testing::IsEmpty());
    game.Tap("cancel");
    EXPECT_TRUE(game.HasQuit());
}

TEST_F(StartUp, GoesOnWithoutTheServersTimeOrTheLanguage) {
    game.AllowError("PlayFab API error");
    // "noon" cannot be read as a time, so the game has to fall back on the device's clock, to
    // within a second.
    backend.Rewrite("GetServerTime", [](protocol::Json& answer) { answer["FunctionResult"] = "noon"; });
    backend.Refuse("SetProfileLanguage");
    support::PassFirstScreens(game);
    EXPECT_NEAR((tools::Now() - engine::Clock::UtcNow()).TotalSeconds(), 0, 1);
    EXPECT_EQ(player::PlayerProfile::Instance()->SelectedLanguage(), "") << "so that the next start tries again";
}

TEST_F(StartUp, AVersionThatIsTooOldStopsAtTheUpdateNotice) {
    RelaunchAfterFirstStart();
    backend.Rewrite("GetTitleData", [](protocol::Json& answer) { answer["Data"]["ForceUpdateVersion"] = "99.0"; });
    game.UntilScene("NotificationPopUp");
    game.Tap("ok");
    // The notice must still stand and the bar must not have moved after "ok", although the store
    // page was opened.
    game.Wait(5);
    EXPECT_TRUE(game.Shows("99.0"));
    EXPECT_EQ(game.TextOf("loadingBar"), "22%");
    EXPECT_THAT(platform::Device::Instance().OpenedUrls(),
                testing::ElementsAre(testing::StartsWith("market://details?id=")));
}

}  // namespace
}  // namespace shell
