/*
 * Drives the home screen as a player would, by tapping named controls, and checks the scenes,
 * pop-ups, badges, balances and settings that follow. Most tests start from the state the
 * ShellTest fixture leaves, change the profile or the backend's answers, and enter home again,
 * because the entry is what shows compensation, rewards and offers. Changes to answers must
 * therefore come before EnterAgain. The last two tests use a driver of their own, since they need
 * another date or a new player.
 */
#include "ShellTest.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "fight/config/FightModeType.h"
#include "platform/device/Device.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/collection/EnergyColorsConfig.h"
#include "progression/missions/MissionsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/settings/ColorBlindSettings.h"
#include "support/BackendTap.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace shell {
namespace {

using player::PlayerProfile;
using player::VZProfile;
using testing::ElementsAre;
using tools::GameEvents;

class HomeTest : public ShellTest {
protected:
    // Reloads the scene so that its entry runs again with the current profile and backend answers.
    // The wait gives the entry's pop-ups time to open.
    void EnterAgain() {
        tools::TransitionManager::Instance()->ReloadCurrentScene();
        game.Wait(2);
    }

    // The settings button sits in the menu, so the menu is opened first and given a moment before
    // the second tap.
    void OpenSettings() {
        game.Tap("menu");
        game.Wait(0.3);
        game.Tap("settings");
        game.UntilScene("Settings");
    }

    // Makes a backend function return the given text. The result is stored as a string that itself
    // contains JSON, not as nested JSON. The lambda keeps its own copy, because it runs later,
    // when the call is answered.
    void Answer(const std::string& function, const std::string& result) {
        backend.Rewrite(function, [result](protocol::Json& answer) { answer["FunctionResult"] = result; });
    }

    support::BackendTap backend;
};

TEST_F(HomeTest, EveryButtonLeadsToItsScreenAndBack) {
    // The taps of a row are made in order and the last one opens the scene. Avatar and vip are
    // reached through the menu, so their rows have two.
    const struct {
        std::vector<const char*> taps;
        const char* scene;
    } ways[] = {
        {{"home.fight"}, "FightingMenu"},
        {{"home.deck"}, "DeckManagerScreen"},
        {{"home.store"}, "StoreScreen"},
        {{"gems"}, "StoreScreen"},
        {{"missions"}, "MissionsScene"},
        {{"students"}, "StudentCollectionScreen"},
        {{"social"}, "SocialScreen"},
        {{"seasonPass"}, "SeasonPassScreen"},
        {{"profile"}, "PlayerProfile"},
        {{"menu", "avatar"}, "AvatarScreen"},
        {{"menu", "vip"}, "VIPSubscriptionScreen"},
    };
    for (const auto& [taps, scene] : ways) {
        for (const char* control : taps) {
            game.Tap(control);
            game.Wait(0.3);
        }
        game.UntilScene(scene, 5);
        // Brings home back to the front, so each row starts from the same place.
        support::CloseAllPopups(game);
    }
    // Stands outside the table and comes last, as the test does not return from this scene.
    game.Tap("dojo.VantorZel");
    game.UntilScene("BuildingScene");
}

TEST_F(HomeTest, IsNotDrawnUnderAScreenThatHidesItButIsWhileThatFadesInAndOnceItCloses) {
    const QQuickItem* home = engine::Scenes::Find("MainAccessScene");
    ASSERT_TRUE(home);
    // Home stays in the scene tree while it is covered, so opacity tells whether it is drawn, not
    // whether it is found.
    const auto drawn = [home] { return home->opacity() > 0; };

    OpenSettings();  // A pop-up that home shows around.
    EXPECT_TRUE(drawn());
    support::CloseAllPopups(game);

    game.Tap("home.store");
    // HasScene is already true while the store fades in, whereas UntilScene below waits until it
    // has arrived. The two checks of home lie on either side of that moment.
    game.Until([&] { return game.HasScene("StoreScreen"); }, "the store");
    EXPECT_TRUE(drawn()) << "the store is still fading in";
    game.UntilScene("StoreScreen");
    EXPECT_FALSE(drawn());
    game.Tap("back");
    game.UntilGone("StoreScreen");
    EXPECT_TRUE(drawn()) << "in the first frame without the store";
}

TEST_F(HomeTest, TheEntryShowsCompensationThenItsEntranceAndTheRankingsRewards) {
    backend.Attach();
    Answer("CheckForCompensation", R"([{"rewards": [{"Type": "Staff", "ID": "Tobiah", "Qty": 1}]},
                                       {"rewards": [{"Type": "HardCurrency", "Qty": 7}]}])");
    Answer("CheckForDailyRankingReward", R"([{"Type": "HardCurrency", "Qty": 100}])");
    Listen(GameEvents::OnMainAccessSceneEnter, "entered");
    Listen(GameEvents::OnMainAccessSceneDisplayed, "displayed");
    const int gems = PlayerProfile::Instance()->HardCurrency();
    EnterAgain();
    EXPECT_THAT(Popups(), ElementsAre("PreOrderCompensationScreen"));
    // 7 from the second compensation and 100 from the rankings make 107. They are on the balance
    // before the player taps claim, so the screens only show what has been granted.
    EXPECT_EQ(PlayerProfile::Instance()->HardCurrency(), gems + 107);
    // The entrance waits for the compensation screen, so neither event may have come yet.
    EXPECT_THAT(heard, ElementsAre());

    game.Tap("claim");  // Once: the bundle of a student already owned is not shown.
    game.UntilScene("RewardsScreen");
    // The comma makes the tap count as false: the loop taps continue whenever it can and ends only
    // when an event is heard.
    game.Until([&] { return !heard.empty() || (game.CanTap("continue") && (game.Tap("continue"), false)); });
    // The second event and the rankings' rewards follow the first, so they get another second.
    game.Wait(1);
    EXPECT_THAT(heard, ElementsAre("entered", "displayed"));
    EXPECT_THAT(Popups(), ElementsAre("RewardsScreen"));
}

TEST_F(HomeTest, ARewardThatCannotBeGrantedCostsNoOtherCompensation) {
    game.AllowError("cannot be granted");
    backend.Attach();
    // The first bundle has nothing that can be granted; the second mixes a bad reward with 7 gems.
    // The balance must rise by exactly those 7, so a bad reward stops neither its own bundle nor
    // the next.
    Answer("CheckForCompensation", R"([{"rewards": [{"Type": "Unknown"}]},
                                       {"rewards": [{"Type": "Unknown"}, {"Type": "HardCurrency", "Qty": 7}]}])");
    const int gems = PlayerProfile::Instance()->HardCurrency();
    EnterAgain();
    EXPECT_EQ(PlayerProfile::Instance()->HardCurrency(), gems + 7);
    game.Tap("claim");
    support::FinishReveals(game);
    EXPECT_FALSE(game.HasScene("PreOrderCompensationScreen"));
}

TEST_F(HomeTest, AStudentToChooseComesBeforeTheSeasonPassAndThatBeforeTheCalendar) {
    game.JumpClock(86400);
    PlayerProfile::Instance()->StarterPackBought();
    EnterAgain();
    EXPECT_THAT(Popups(), ElementsAre("StarterPackScreen"));

    // With the student chosen, the next entry moves on to the pass, while the calendar still has
    // to wait for a later one.
    VZProfile::Instance()->SetStarterPackStudentSelected(true);
    EnterAgain();
    EXPECT_THAT(Popups(), testing::AllOf(testing::Contains("SeasonPassScreen"),
                                         testing::Not(testing::Contains("DailyRewardScreen"))));

    // The pass is offered once a day. The calendar does not keep the rating prompt away, and is answered first.
    PlayerProfile::Instance()->EnableRateUs();
    EnterAgain();
    // ElementsAre also checks the order, so the calendar must be listed after the rating prompt.
    EXPECT_THAT(Popups(), ElementsAre("RateUsPopUp", "DailyRewardScreen"));
}

TEST_F(HomeTest, TheEntryGoesOnWhenTheBackendFails) {
    game.AllowError("");
    backend.Attach();
    // The two calls fail in different ways, one dropped and one refused, and the fight button must
    // be usable after both.
    backend.Drop("CheckForDailyRankingReward");
    backend.Refuse("CheckForCompensation");
    EnterAgain();
    support::CloseAllPopups(game);
    EXPECT_TRUE(game.CanTap("home.fight"));
}

TEST_F(HomeTest, TheOtherDojoIsLockedUntilBothFirstChaptersAreDone) {
    EXPECT_TRUE(game.IsShown("locked.SorelDo"));
    EXPECT_EQ(AudioManager::Instance()->LastMusicRequested(), AudioID::VantorZelAmbient);

    VZProfile::Instance()->SetCurrentDojo(player::StaffDojo::SorelDo);
    EnterAgain();
    EXPECT_TRUE(game.IsShown("locked.VantorZel"));
    EXPECT_FALSE(game.IsShown("locked.SorelDo"));
    // The home music follows the current dojo, as the lock does.
    EXPECT_EQ(AudioManager::Instance()->LastMusicRequested(), AudioID::SorelDoAmbient);

    // Moving on the chapter of SorelDo alone is enough here to lift the lock from VantorZel.
    progression::MissionsManager::Instance()->SetNextChapter(player::StaffDojo::SorelDo);
    EnterAgain();
    EXPECT_FALSE(game.IsShown("locked.VantorZel"));
}

TEST_F(HomeTest, BalancesCountToTheirLatestValue) {
    PlayerProfile& profile = *PlayerProfile::Instance();
    game.Tap("energy");  // Full, so there is nothing to offer.
    game.Wait(0.3);
    EXPECT_THAT(Popups(), ElementsAre());

    // The Modify methods take a difference, so the current balance is subtracted to land on a
    // fixed value: from 500 coins, 734 are added to reach 1234.
    profile.ModifySoftCurrency(1234 - profile.SoftCurrency());
    profile.ModifyEnergy(10 - profile.Energy());
    game.Wait(0.5);
    // Half a second in, the coins are still counting up.
    EXPECT_NE(game.TextOf("coins"), "1,234");
    // Comes while the labels may still be counting. The energy must read 11 at once, and the later
    // check shows that the earlier count towards 10 does not write over it.
    profile.ModifyEnergy(1);
    EXPECT_EQ(game.TextOf("energy"), "11");
    game.Wait(1.2);
    EXPECT_EQ(game.TextOf("energy"), "11");
    EXPECT_EQ(game.TextOf("coins"), "1,234");

    game.Tap("energy");
    // Accepting the offer takes energy from 11 to 20. The 5 added further down go beyond that to
    // 25, which changes the colour of the number.
    game.Tap("accept");
    game.Wait(1.6);
    EXPECT_EQ(game.TextOf("energy"), "20");

    const auto* number = engine::FindInChildren<engine::Label>(game.Find("energy").item);
    const auto* bar = engine::FindInChildren<engine::Picture>(game.Find("energy").item);
    EXPECT_EQ(number->color(), QColor(Qt::white));
    profile.ModifyEnergy(5, true, true);
    game.Wait(1.6);
    EXPECT_EQ(game.TextOf("energy"), "25");
    EXPECT_EQ(number->color(), progression::EnergyColorsConfig().energyLimitSurpassedColor);
    // The bar stops at full even though 25 is more than the 20 that fill it.
    EXPECT_EQ(bar->FillAmount(), 1);
}

TEST_F(HomeTest, BadgesAppearAndClear) {
    EXPECT_FALSE(game.IsShown("studentsBadge"));
    EXPECT_FALSE(game.IsShown("profileBadge"));
    VZProfile::Instance()->UpdateStaffOwned("Rook");
    VZProfile::Instance()->UpdateStaffOwned("Wren");
    VZProfile::Instance()->AddCardBack("Waves");
    // The profile is changed first and the reward announced afterwards, so a badge that reads the
    // profile on this event finds the card back there.
    tools::CallEvent(GameEvents::OnRewardReceived,
                     tools::RewardEventParams(progression::RewardType::CardBack, "Waves"));
    EXPECT_EQ(game.TextOf("studentsBadge"), "2");
    EXPECT_TRUE(game.IsShown("deckBadge"));
    EXPECT_TRUE(game.IsShown("profileBadge"));
    EXPECT_TRUE(game.IsShown("tournamentBadge"));

    // Kept as a pointer because VisibleItems would not list the badge once it is hidden, and it is
    // checked again then.
    const QQuickItem* storeBadge = support::VisibleItems("storeBadge").at(0);
    game.Until([&] { return storeBadge->rotation() != 0; }, "a shake", 3);
    PlayerProfile::Instance()->ClearRegisteredStoreNotifications();
    game.Wait(0.2);
    EXPECT_FALSE(storeBadge->isVisible());
    // A badge hidden in the middle of a shake must not keep its tilt, or it would come back
    // crooked.
    EXPECT_EQ(storeBadge->rotation(), 0);
}

TEST_F(HomeTest, BadgesClearOnceThePlayerHasLooked) {
    VZProfile::Instance()->UpdateStaffOwned("Rook");
    VZProfile::Instance()->AddCardBack("Waves");
    tools::CallEvent(GameEvents::OnRewardReceived,
                     tools::RewardEventParams(progression::RewardType::CardBack, "Waves"));
    const struct {
        const char* badge;
        const char* button;
        const char* scene;
    } looks[] = {
        {"studentsBadge", "students", "StudentCollectionScreen"},
        {"profileBadge", "profile", "PlayerProfile"},
    };
    // Each badge must be shown before its screen is visited and gone after the return, without any
    // reward being claimed.
    for (const auto& [badge, button, scene] : looks) {
        EXPECT_TRUE(game.IsShown(badge)) << badge;
        game.Tap(button);
        game.UntilScene(scene);
        game.Wait(1);
        game.Back();
        game.UntilGone(scene);
        EXPECT_FALSE(game.IsShown(badge)) << badge;
    }
}

TEST_F(HomeTest, TheMissionBadgeCountsWhatWaitsToBeClaimed) {
    auto& missions = *progression::MissionsManager::Instance();
    EXPECT_FALSE(game.IsShown("missionsBadge"));
    const auto& chapter = missions.CurrentMissionSet()->Missions;
    // Finds the mission by its requirement, not by its place, so the order of missions in the
    // chapter does not matter. The reference above keeps the iterator pointing into the manager's
    // own set, from which it is claimed later.
    const auto winning = std::ranges::find(chapter, progression::StatisticType::FightsWon,
                                           [](const auto& mission) { return mission.Requirement.Type; });
    ASSERT_NE(winning, chapter.end());
    // Sends as many wins as the mission asks for: with a CheckValue of 3, three events complete it
    // and the badge goes from hidden to 1.
    for (int win = 0; win < winning->Requirement.CheckValue; ++win) {
        tools::CallEvent(GameEvents::OnFightWon, tools::FightEventParams(fight::FightModeType::SingleFight, "Tobiah"));
    }
    EXPECT_EQ(game.TextOf("missionsBadge"), "1");
    missions.ClaimMission(*winning);
    EXPECT_FALSE(game.IsShown("missionsBadge"));
}

TEST_F(HomeTest, TheSocialBadgeCountsOnlyOpenRequests) {
    backend.Attach();
    // Of the three friends, the first has only the sender tag and is an open request. The second
    // has no tags and the third is also confirmed, so the badge shows 1.
    backend.Rewrite("GetFriendsList", [](protocol::Json& list) {
        list = protocol::ParseJson(R"({"Friends": [{"Tags": ["addFriend_sender"]}, {},
                                                   {"Tags": ["addFriend_sender", "addFriend_confirmed"]}]})");
    });
    EnterAgain();
    support::CloseAllPopups(game);  // The day's calendar hides home.
    EXPECT_EQ(game.TextOf("socialBadge"), "1");
}

TEST_F(HomeTest, SettingsAndTheClocksTasksSurviveARestart) {
    int recoloured = 0;
    ColorBlindSettings::OnColorBlindSettingChanged.Subscribe(&owner, [&] { ++recoloured; });
    OpenSettings();
    // Each tap flips a switch: effects and badWords end up off and colorBlind on. Music is not
    // touched and serves as the control after the restart.
    for (const char* control : {"effects", "colorBlind", "badWords"}) {
        game.Tap(control);
    }
    tools::TimeManager::Instance()->AddTask("tea",
                                            std::make_shared<tools::TimedTask>(protocol::TimeSpan::FromHours(2)));
    game.Step();
    game.Restart();
    support::ReturnHome(game);
    OpenSettings();

    const auto isOn = [&](const char* control) { return game.Find(control).item->property("isOn").toBool(); };
    EXPECT_TRUE(isOn("music"));
    EXPECT_FALSE(isOn("effects"));
    EXPECT_TRUE(isOn("colorBlind"));
    EXPECT_FALSE(isOn("badWords"));
    // One tap makes one notification, and the restart must not have added another for this
    // subscriber.
    EXPECT_EQ(recoloured, 1);
    // Switching effects off also silences the ambience bus, while music stays audible.
    EXPECT_EQ(engine::SoundOutput::BusVolume(engine::SoundBus::Ambience), engine::SoundOutput::kSilence);
    EXPECT_GT(engine::SoundOutput::BusVolume(engine::SoundBus::Music), engine::SoundOutput::kSilence);
    EXPECT_EQ(tools::TimeManager::Instance()->GetTaskWithId("tea")->Hours, 2);
}

TEST_F(HomeTest, AOneTimeTriggerStaysSpentAfterARestart) {
    int fired = 0;
    // Builds the same trigger each time. The shared TriggerID is what links the second one to the
    // use already spent by the first.
    const auto subscribe = [&] {
        auto trigger = protocol::FromJsonText<tools::GameTriggerBase>(R"({"TriggerCount": 1, "Parallel": true})");
        trigger.TriggerID = "OnlyOnce";
        trigger.Event = GameEvents::OnMainAccessSceneFocused;
        trigger.OnTrigger = [&](const auto&) { ++fired; };
        trigger.SubscribeOnConditions();
        return trigger;
    };
    {
        // This trigger goes out of scope before the restart, so a count that rose later could only
        // come from the one made afterwards.
        const auto before = subscribe();
        tools::CallEvent(GameEvents::OnMainAccessSceneFocused);
        // The second event checks the limit within one run; the event after the restart checks it
        // across runs.
        tools::CallEvent(GameEvents::OnMainAccessSceneFocused);
        EXPECT_EQ(fired, 1);
    }
    game.Step();
    game.Restart();
    support::ReturnHome(game);
    const auto after = subscribe();
    tools::CallEvent(GameEvents::OnMainAccessSceneFocused);
    EXPECT_EQ(fired, 1);
}

TEST_F(HomeTest, TheQualityButtonWrapsAndShowsItsLevelWhenReopened) {
    OpenSettings();
    // Two taps go from High to Low, which is the wrap, and from Low to Medium, which is what the
    // reopened screen must show.
    for (const char* level : {"High", "Low"}) {
        EXPECT_EQ(game.TextOf("quality"), level);
        game.Tap("quality");
    }
    game.Back();
    OpenSettings();
    EXPECT_EQ(game.TextOf("quality"), "Medium");
    EXPECT_EQ(engine::Stage::Root()->property("quality"), 0.75);
}

TEST_F(HomeTest, TheSupportMailSaysWhoWritesAboutWhat) {
    OpenSettings();
    for (const char* control : {"category", "category.1", "contact"}) {
        game.Tap(control);
    }
    // The subject is percent-encoded: %5B and %5D are square brackets, %2F a slash, %3A a colon
    // and %20 a space. It therefore starts with [VZ][03/03/2027 10: and is followed by the chosen
    // category, Bug.
    EXPECT_THAT(platform::Device::Instance().OpenedUrls(),
                ElementsAre(testing::MatchesRegex(R"(mailto:.+@.+\?subject=%5BVZ%5D%5B03%2F03%2F2027%2010%3A.*%5D)"
                                                  R"(%5BBug%5D%5B[0-9A-F]+%5D%5B.+%5D%5B[0-9.]+%5D%20ALERT)")));
    // Where no mail program takes the link, the player is told where to write, in words and not in escapes.
    game.Wait(0.3);
    const std::string said = game.TextOf("toast");
    EXPECT_THAT(said, testing::HasSubstr("support@example.org"));
    EXPECT_THAT(said,
                testing::MatchesRegex(R"(.*\[VZ\]\[03/03/2027 10:.*\]\[Bug\]\[[0-9A-F]+\]\[.+\]\[[0-9.]+\] ALERT.*)"));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("%")));
}

TEST_F(HomeTest, TheSettingsNameTheLanguageInItsOwnWords) {
    OpenSettings();
    EXPECT_THAT(game.TextOf("facts"), testing::HasSubstr("Language | English"));
}

TEST_F(HomeTest, ALinkThatNothingCanOpenSaysSoAndGivesItsAddress) {
    OpenSettings();
    game.Tap("privacy");
    game.Wait(0.3);
    // The address comes from what the device was asked to open, so the test holds no copy of it.
    // With no link opened, at throws and the test fails here.
    const std::string& url = platform::Device::Instance().OpenedUrls().at(0);
    EXPECT_TRUE(game.Shows(tools::Text("Common.NoBrowser", url))) << url;
}

TEST_F(HomeTest, SettingsOverAFightLeaveTheMatchAndTheHomeMusicReturns) {
    for (const char* control : {"home.fight", "mode.SingleFight", "student.Tobiah"}) {
        game.Tap(control);
        game.Wait(0.5);
    }
    game.UntilScene("ChampionshipScene");
    game.Tap("pause", 30);
    game.Tap("settings");
    game.UntilScene("Settings");
    // During a fight the settings offer leaving and its cost in place of the code entry.
    EXPECT_FALSE(game.IsShown("code"));
    EXPECT_TRUE(game.IsShown("leavingCost"));
    game.Tap("Settings/leave");
    game.UntilScene("MainAccessScene");
    game.Wait(2);
    // The right clip alone is not enough, as a stopped source may still hold it, so playing is
    // checked too.
    EXPECT_EQ(AudioManager::Instance()->ActiveMusicSource().Clip(), "VantorZelAmbient");
    EXPECT_TRUE(AudioManager::Instance()->ActiveMusicSource().IsPlaying());
}

TEST_F(HomeTest, LeavingADeckPracticeCostsNothing) {
    for (const char* control : {"home.fight", "mode.TestDeck", "student.Tobiah", "pause", "settings"}) {
        game.Tap(control, 60);
        game.Wait(0.5);
    }
    // The same way out as from a single fight is there, but no cost is shown beside it.
    EXPECT_TRUE(game.CanTap("Settings/leave"));
    EXPECT_FALSE(game.IsShown("leavingCost"));
}

// Uses no fixture, because the driver must start with its clock on 3 November 2026. That also
// means passing the first screens and the tutorial by hand. No backend answer is rewritten, and
// the gems must still rise by 25.
TEST(PackagedCompensation, IsShownWithinItsDates) {
    support::Driver game({.now = protocol::DateTime::FromParts(2026, 11, 3, 10)});
    support::PassFirstScreens(game);
    support::SkipTheTutorial();
    const int gems = PlayerProfile::Instance()->HardCurrency();
    game.Tap("play");
    game.Tap("claim", 10);
    support::FinishReveals(game);
    EXPECT_EQ(PlayerProfile::Instance()->HardCurrency(), gems + 25);
}

// A fresh driver gives a player who has finished no chapter, so tapping code only brings up a
// toast. Outside a fight there is nothing to leave, and that button stays hidden.
TEST(NewPlayersSettings, LockTheCodesUntilTheFirstChapterIsDone) {
    support::Driver game;
    support::PassFirstScreens(game);
    tools::OpenPopup(tools::SceneIdentifier::Settings);
    game.Tap("code");
    EXPECT_EQ(game.TextOf("toast"), "Finish the first chapter to unlock this.");
    EXPECT_FALSE(game.IsShown("leave"));
}

}  // namespace
}  // namespace shell
