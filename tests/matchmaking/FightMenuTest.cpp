/*
 * Drives the fight menu through the running game, from choosing a mode and student to the match,
 * its cancellation, tournaments and the stamp card, and checks energy, rewards and reported events
 * along the way. Most tests note a balance first, act through taps and clock jumps, and compare
 * afterwards. Searches may end with a computer opponent, so tests that are about the rooms or a
 * cancellation must act before that happens. Two tests at the top need no game and check the room
 * filter and the choice of the computer's student directly.
 */
#include "MatchFixture.h"
#include "app/embedded_server/EmbeddedLink.h"
#include "engine/core/Stage.h"
#include "fight/config/FightingModes.h"
#include "fight/fighters/PlayerController.h"
#include "matchmaking/match/ComputerOpponent.h"
#include "matchmaking/match/RoomFilter.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/rooms/RoomsClient.h"
#include "player/backend/PlayFabManager.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "store/notifications/GameNotifications.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace matchmaking {
namespace {

using FightMenu = MatchFixture;

TEST(RoomFilter, AsksForTheLevelAndInRankedForTheLeague) {
    const fight::FightingLeague league{.minMedals = 100, .maxMedals = 199};
    EXPECT_EQ(GetRoomFilter(fight::FightModeType::Ranked, league, 3), "C0 BETWEEN 100 AND 199 AND C1 = 3");
    // Outside ranked the league is passed all the same but must leave no trace in the filter.
    EXPECT_EQ(GetRoomFilter(fight::FightModeType::SingleFight, league, 3), "C1 = 3");
}

TEST(ComputerStudent, FollowsTheDojoFilterWhereThatLeavesAnybody) {
    using enum player::StaffDojo;
    const std::vector<player::StaffData> catalogue = {
        {.id = "Own", .staffDojo = VantorZel},
        {.id = "Mate", .staffDojo = VantorZel},
        {.id = "Secret", .staffDojo = VantorZel, .specialStaff = true},
        {.id = "Rival", .staffDojo = SorelDo},
    };
    // "Own" is never expected, though it fits the first filter, and neither is the special
    // student. None and Both each let students of either dojo through.
    const std::pair<player::StaffDojo, std::set<std::string>> cases[] = {
        {VantorZel, {"Mate"}}, {SorelDo, {"Rival"}}, {None, {"Mate", "Rival"}}, {Both, {"Mate", "Rival"}}};
    for (const auto& [filter, expected] : cases) {
        std::set<std::string> picked;
        // A single draw shows one student. A hundred make it all but certain that each candidate
        // turns up, so the set can be compared as a whole.
        for (int draw = 0; draw < 100; ++draw) {
            picked.insert(PickComputerStudent(catalogue, filter, "Own", [](const auto& id) { return id == "Own"; }).id);
        }
        EXPECT_EQ(picked, expected) << protocol::EnumName(filter);
    }
}

TEST_F(FightMenu, PracticeIsFreeAndNeverConnects) {
    const int energy = Account().Energy();
    Search("TestDeck");
    EXPECT_TRUE(Match().s_matchFound);
    EXPECT_FALSE(platform::RoomsClient::Instance().IsConnected());
    game.UntilScene("VSScreen");
    // Going back from the versus screen must not call off the match: the fight still opens.
    game.Back();
    game.UntilScene("ChampionshipScene");
    EXPECT_EQ(Account().Energy(), energy);
}

TEST_F(FightMenu, ALoneSearchEndsWithTheComputerAndCostsEnergyOnce) {
    const int energy = Account().Energy();
    Search("SingleFight");
    // Cancelled while the search still runs. The longer wait after it would bring up the versus
    // screen if the search had gone on unseen.
    game.Wait(3);
    game.Tap("cancelSearch");
    game.Wait(10);
    EXPECT_FALSE(game.HasScene("VSScreen"));
    // Searching alone costs nothing; the energy goes when a match comes about.
    EXPECT_EQ(Account().Energy(), energy);
    EXPECT_EQ(Reported("match_making_cancelled"), 1u);

    // After the cancellation the menu is back at the choice of student, so a tap there starts the
    // second search.
    game.Tap("student.Tobiah");
    game.UntilScene("VSScreen");
    EXPECT_TRUE(Match().PlayingAgainstAI());
    EXPECT_TRUE(game.Shows(Match().GetBasicPlayerData(false).playerName));
    game.UntilScene("ChampionshipScene");
    // Two searches but one match, hence a single charge of 2.
    EXPECT_EQ(Account().Energy(), energy - 2);
    EXPECT_EQ(Reported("fight_matched_AI"), 1u);
}

// The computer's looks are drawn once a match, from the avatars that the player owns but does not wear, and failing
// those it wears its student's face; a practice fight's name does not stay on for the next match.
TEST_F(FightMenu, TheComputerWearsOneFaceForAMatchAndNeverThePlayers) {
    const std::string own = player::PlayFabManager::Instance()->AvatarURL();
    const struct {
        // In the first case nothing is left once the worn avatar is ruled out, so the student's
        // face is expected. In the second just Marisol is left, which makes the draw predictable.
        const char* owned;
        std::vector<std::string> avatars;
    } cases[] = {{"none but the player's", {"Facebook", "Default"}}, {"another", {"Facebook", "Default", "Marisol"}}};
    for (const auto& [owned, avatars] : cases) {
        SCOPED_TRACE(owned);
        Progress().AvatarsOwned = avatars;
        // The practice fight comes first to put the placeholder name in place, which the real
        // match must then replace.
        Search("TestDeck");
        game.UntilScene("VSScreen");
        EXPECT_EQ(Match().GetBasicPlayerData(false).playerName, player::PlayFabManager::c_NonLoggedPlayerName());
        game.UntilScene("ChampionshipScene");
        MatchmakingManager::Instance()->LeaveRoom(true);
        game.UntilScene("MainAccessScene");
        support::CloseAllPopups(game);

        Search("SingleFight");
        // Allows for the whole search, which has to run out before the computer steps in.
        game.UntilScene("VSScreen", 90);
        const social::BasicPlayerData computer = Match().GetBasicPlayerData(false);
        EXPECT_NE(computer.playerName, player::PlayFabManager::c_NonLoggedPlayerName());
        EXPECT_NE(computer.avatarURL, own);
        const std::string expected =
            avatars.size() > 2 ? "staff_image_medium_Marisol"
                               : player::StaffConfiguration::GetStaffImageMediumAddress(Match().OpponentStudent()->id);
        EXPECT_EQ(computer.avatarURL, expected);
        // A look drawn anew on each call would differ sooner or later, so several calls are
        // compared with the first.
        for (int look = 0; look < 5; ++look) {
            const social::BasicPlayerData again = Match().GetBasicPlayerData(false);
            EXPECT_EQ(std::tie(again.playerName, again.avatarURL, again.avatarFrame),
                      std::tie(computer.playerName, computer.avatarURL, computer.avatarFrame));
        }
        game.UntilScene("ChampionshipScene");
        MatchmakingManager::Instance()->LeaveRoom(true);
        game.UntilScene("MainAccessScene");
        support::CloseAllPopups(game);
    }
}

TEST_F(FightMenu, ASearchCancelledJustAfterItsTimeOutStartsNothing) {
    Search("SingleFight");
    // Stops in the short gap where the computer has been chosen but the versus screen is not up
    // yet. Cancelling there must still hold the screen back.
    game.Until([] { return Match().PlayingAgainstAI(); });
    Match().CancelMatchmaking();
    game.Wait(2);
    EXPECT_FALSE(game.HasScene("VSScreen"));
}

TEST_F(FightMenu, WeeksAfterTheLoginASearchStillReachesTheRooms) {
    constexpr double kDay = 24 * 3600;
    // The jumps add up, so the second search comes 71 days after the login.
    for (const double away : {31 * kDay, 40 * kDay}) {
        game.JumpClock(away);
        Search("SingleFight");
        // Being in a room is the proof; the versus screen would not do, since the computer can
        // bring that up without any room.
        game.Until([] { return platform::RoomsClient::Instance().InRoom(); });
        Match().CancelMatchmaking();
        support::CloseAllPopups(game);
    }
}

TEST_F(FightMenu, WithoutAConnectionTheComputerStepsInAndAFriendFightGivesUp) {
    game.AllowError("");
    Match().EnterFriendFight("AAAA", "BBBB", true);
    game.Find("student.Tobiah");
    // The link is cut only after the students are listed, so it is the tap on one that meets the
    // failure.
    app::EmbeddedLink::Instance().SetReachable(false);
    game.Tap("student.Tobiah");
    // A fight with a friend has no computer to fall back on, so it ends with a message and the
    // menu closes.
    game.Until([&] { return game.Shows("could not be set up"); });
    EXPECT_FALSE(game.HasScene("FightingMenu"));
    support::CloseAllPopups(game);

    Search("Ranked");
    // The short limit shows that the computer comes at once, and not after a search has run its
    // full time.
    game.UntilScene("VSScreen", 3);
    EXPECT_TRUE(Match().PlayingAgainstAI());
}

TEST_F(FightMenu, BackAtOnceInAFriendFightCallsTheChallengeOff) {
    Match().EnterFriendFight("AAAA", "BBBB", false);
    // The room is named after both players' ids, joined by an underscore.
    EXPECT_EQ(Match().s_RoomName, "AAAA_BBBB");
    game.Tap("back");
    game.Tap("ok");
    game.UntilGone("FightingMenu");
    // A name left behind would still point to the challenge that was called off.
    EXPECT_EQ(Match().s_RoomName, "");
}

TEST_F(FightMenu, OneTileIsOpenAtATimeAndALockedOneIgnoresTaps) {
    auto& modes = shell::GameConfig::FightingModes().Modes;
    // Changes the running game's own configuration, with a trigger that nothing fires, so the tile
    // stays locked.
    std::ranges::find(modes, "TestDeck", &fight::FightModeConfig::nameKey)->UnlockOnlyAfterTrigger = "NeverFired";
    const auto isOpen = [&](const std::string& mode) { return game.IsShown("modeTile." + mode + "/modeGo"); };
    game.Tap("home.fight");
    game.Tap("modeTile.SingleFight");
    game.Tap("modeTile.Ranked");
    // Opening one tile closes the other, and a second tap on the open tile closes it again.
    EXPECT_TRUE(isOpen("Ranked") && !isOpen("SingleFight"));
    game.Tap("modeTile.Ranked");
    EXPECT_FALSE(isOpen("Ranked"));

    for (const char* control : {"modeTile.TestDeck", "mode.TestDeck"}) {
        const QQuickItem* item = support::VisibleItems(control).front();
        // Aims at the middle of the item in stage coordinates, so the touch lands there even
        // though the tile is locked.
        game.TapAt(item->mapToItem(engine::Stage::Root(), item->boundingRect().center()));
    }
    game.Wait(2);
    EXPECT_EQ(game.TextOf("mode.TestDeck"), "Locked");
    EXPECT_FALSE(isOpen("TestDeck") || game.IsShown("student.Tobiah"));
}

TEST_F(FightMenu, TooLittleEnergyLeadsToTheStore) {
    // Leaves exactly 1, whatever there was: from 7 it takes away 6. That is too little for a
    // ranked fight.
    Account().ModifyEnergy(1 - Account().Energy());
    ChooseMode("Ranked");
    game.Tap("ok");
    game.Find("buy.currency.gems.small");
    game.Tap("back");
    // Practice costs nothing, so it must still lead on to the students with the same energy.
    game.Tap("mode.TestDeck");
    game.Find("student.Tobiah");
}

TEST_F(FightMenu, ALongAbsenceFromTheVersusScreenLeavesTheMatch) {
    Search("TestDeck");
    game.UntilScene("VSScreen");
    // The time away is what ends the match; afterwards neither the versus screen nor the fight may
    // be there.
    game.Pause(11);
    game.Wait(5);
    EXPECT_FALSE(game.HasScene("VSScreen") || game.HasScene("ChampionshipScene"));
    EXPECT_EQ(Reported("fight_canceled"), 1u);
}

TEST_F(FightMenu, ATournamentWantsItsRequirementsAndPaysTheReachedTierOnce) {
    const auto& modes = shell::GameConfig::FightingModes().Modes;
    // The mode must match by name and also have an event that is playable now.
    const auto& cup = *std::ranges::find_if(
        modes, [](const auto& mode) { return mode.nameKey == "HarbourCup" && mode.eventConfig->IsEventPlayable(); });
    ChooseMode("HarbourCup");
    game.Find("tabPrizes");
    EXPECT_FALSE(game.CanTap("enterTournament"));
    game.Back();
    // Sends the event of a won fight three times instead of playing, which is enough to meet the
    // requirements and unlock the entry.
    for (int win = 0; win < 3; ++win) {
        tools::CallEvent(tools::GameEvents::OnFightWon, tools::FightEventParams(cup.fightMode, "Tobiah"));
    }
    game.Tap("mode.HarbourCup");
    game.Tap("enterTournament");
    game.Find("student.Tobiah");
    game.Back();

    // Scores enough for a prize while the tournament still runs, when nothing may be claimed yet.
    cup.UpdateStat(45);
    const int gems = Account().HardCurrency();
    game.Tap("tabPrizes");
    EXPECT_FALSE(game.IsShown("claimTier"));
    // Jumps to one second past the end of the active time, when claiming opens and entering
    // closes.
    game.JumpClock((cup.eventConfig->endingActiveTime - tools::Now()).TotalSeconds() + 1);
    game.Tap("claimTier");
    EXPECT_FALSE(game.IsShown("claimTier"));
    support::FinishReveals(game);
    EXPECT_FALSE(game.CanTap("enterTournament"));
    // Read after the claim button has gone, so a second payment would show up here as more than
    // 35.
    EXPECT_EQ(Account().HardCurrency(), gems + 35);

    game.Back();
    game.Find("mode.HarbourCup");
    // Two days later the time for claiming is over too, and the mode leaves the menu.
    game.JumpClock(2 * 86400);
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("mode.HarbourCup"));
}

TEST_F(FightMenu, TournamentFightsScoreOnlyWinsAndBringRemindersToFightAndToClaim) {
    auto& modes = shell::GameConfig::FightingModes().Modes;
    auto& cup = *std::ranges::find_if(
        modes, [](const auto& mode) { return mode.nameKey == "HarbourCup" && mode.eventConfig->IsEventPlayable(); });
    auto& event = *cup.eventConfig;
    // With no requirements the entry is open at once. Fights run for 30 hours and claims for 40
    // more, which the clock jump below relies on.
    event.eventRequirements = {};
    event.endingActiveTime = tools::Now() + protocol::TimeSpan::FromHours(30);
    event.claimingActiveTime = event.endingActiveTime + protocol::TimeSpan::FromHours(40);
    const auto reminders = [](store::PushNotificationIdentifier kind) {
        // Counts pending notifications by their text, as the reminders of one kind share the same
        // message.
        return std::ranges::count(engine::FindObjectOfType<platform::LocalNotifications>()->Pending(),
                                  store::GameNotifications::Instance()->Entry(kind)->Message(),
                                  &platform::LocalNotification::body);
    };

    for (const bool win : {true, false}) {
        ChooseMode("HarbourCup");
        game.Tap("enterTournament");
        game.Tap("student.Tobiah");
        game.UntilScene("VSScreen");
        EXPECT_TRUE(game.Shows(tools::Text("FightStage.Tournament.Text")));
        // The fight must be up before a side can be beaten. Taking 1000 health from the remote
        // player makes a win, from the local one a loss.
        game.Find("accept", 30);
        (win ? Match().s_remotePlayer : Match().s_localPlayer)->Rules().ModifyHealth(-1000);
        game.Tap("showResults", 30);
        game.Tap("continue", 30);
        game.Tap("skipAdvert");
        game.Tap("stampsContinue");
        game.UntilScene("MainAccessScene");
        game.Wait(2);
        support::CloseAllPopups(game);
        // Holds after both rounds: the win adds its points once, and the loss neither adds nor
        // takes any.
        EXPECT_EQ(cup.Stat(), shell::GameConfig::FightingModes().Leagues.front().winMatchStat);
    }
    // Tournament fights leave the ranking alone.
    EXPECT_EQ(Progress().Medals(), 0);
    EXPECT_EQ(reminders(store::PushNotificationIdentifier::TournamentFight), 2);

    // 31 hours is past the 30 of fighting but well within the 40 for claiming.
    game.JumpClock(31 * 3600);
    support::CloseAllPopups(game);
    ChooseMode("HarbourCup");
    EXPECT_EQ(reminders(store::PushNotificationIdentifier::TournamentClaim), 3);
    const int coins = Account().SoftCurrency();
    game.Tap("claimTier");
    // The score reaches the last tier, whose first reward is the one paid out in coins.
    EXPECT_EQ(Account().SoftCurrency() - coins, event.rewardsPerTier.back().rewards.front().Qty);
}

class StampCard : public MatchFixture {
protected:
    void FightUpToTheCard() {
        Search("SingleFight");
        game.UntilScene("ChampionshipScene");
        support::PlayFight(game);
        // The condition does work of its own: on each pass it taps whichever control can be
        // tapped, because the screens between a fight and the card vary. It stops at the card or
        // at the coupon.
        game.Until(
            [&] {
                for (const char* control : {"showResults", "skip", "skipAdvert", "continue", "pack"}) {
                    if (game.CanTap(control)) game.Tap(control);
                }
                return game.Shows("Stamp card") || game.IsShown("buyCoupon");
            },
            "the stamp card");
    }

    void BackHome() {
        game.UntilScene("MainAccessScene");
        game.Wait(2);
        support::CloseAllPopups(game);
        // A student who is out of action could not be sent into the next fight.
        Progress().SetStaffOutOfAction("Tobiah", false);
    }
};

TEST_F(StampCard, AFullCardOffersTheCouponUntilItIsBought) {
    // Four stamps are there already, so the next fight fills the card.
    Progress().SetFightsTowardsReward(4);
    FightUpToTheCard();
    // Declining must not use up the full card: the next fight has to offer the coupon again.
    game.Tap("declineCoupon");
    BackHome();

    FightUpToTheCard();
    // Read after the fight has been paid for, so that its cost does not blur the gain.
    const int energy = Account().Energy();
    game.Tap("buyCoupon");
    game.Tap("confirmPurchase");
    game.UntilScene("DailyRewardScreen");
    tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::DailyRewardScreen);
    support::FinishReveals(game);
    BackHome();
    // At least 40 and not exactly, since energy may also come from elsewhere meanwhile.
    EXPECT_GE(Account().Energy(), energy + 40);

    FightUpToTheCard();
    game.Tap("stampsContinue");
    // Buying the coupon empties the card, so this fight is the first stamp on a new one.
    EXPECT_EQ(Progress().FightsTowardsReward(), 1);
    EXPECT_EQ(Reported("fight_canceled"), 0u);
}

}  // namespace
}  // namespace matchmaking
