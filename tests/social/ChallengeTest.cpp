/*
 * Plays friend challenges from both sides against simulated players who speak to the game through
 * chat. In the first group the player is challenged; in the second the player does the
 * challenging. The tests follow a challenge through its pop-up, the fighting menu, and the room
 * name that both sides must share. They also check that each way out tells the friend and restores
 * the player's presence. Messages travel asynchronously, so a test settles before it reads what a
 * friend has heard or which status they see.
 */
#include <algorithm>

#include "SocialFixture.h"
#include "app/embedded_server/EmbeddedLink.h"
#include "fight/config/FightingModes.h"
#include "fight/fighters/PlayerController.h"
#include "fight/match/ChampionshipModel.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "platform/chat/ChatClient.h"
#include "platform/device/Device.h"
#include "shell/config/GameConfig.h"
#include "tools/scenes/TransitionManager.h"

namespace social {
namespace {

using enum PhotonChatMessageType;
using Reason = ChallengeRequestDeclinedData;

constexpr const char* kIncoming = "ChallengeFriendNotificationPopUp";

// Read-only access for checks; tests that act on the match fetch the instance themselves.
const matchmaking::MatchmakingManager& Matchmaking() {
    return *matchmaking::MatchmakingManager::Instance();
}

// The player is at the receiving end: friends challenge, and the tests check the pop-up, the reply
// and where the player ends up.
class Challenged : public SocialFixture {
protected:
    // Settling lets the friendship arrive before the test goes on, since a challenge from someone
    // not yet a friend is ignored without a reply.
    void Befriend(Stranger& other) {
        other.Befriend();
        Settle();
    }

    /// A fight against the computer, played until its cards are dealt.
    void StartAFight() {
        auto& match = *matchmaking::MatchmakingManager::Instance();
        const auto& modes = shell::GameConfig::FightingModes().Modes;
        // Takes a pointer to the mode inside the game's own list, which must contain a SingleFight
        // entry. The fight scene is opened by the callback, once matchmaking is through.
        match.StartMatchmaking(
            player::VZProfile::FindOwnedStaff("Tobiah"),
            &*std::ranges::find(modes, fight::FightModeType::SingleFight, &fight::FightModeConfig::fightMode), [] {
                fight::ChampionshipModel model;
                model.localStaffID = "Tobiah";
                model.fightStage = "FightStage.VantorZel";
                tools::OpenMainScene(tools::SceneIdentifier::ChampionshipScene, model);
            });
        game.Find("accept", 600);
        game.Wait(0.7);
    }
};

TEST_F(Challenged, AcceptingLeadsToTheFriendsRoomAndOnlyThatFriendCanCallItOff) {
    Stranger rival("rival");
    Stranger meddler("meddler");
    Befriend(rival);
    Befriend(meddler);
    rival.Challenge();
    game.UntilScene(kIncoming);
    EXPECT_TRUE(game.Shows("rival challenges you"));
    EXPECT_EQ(rival.gameStatus, PlayerStatus::Playing);

    // The rival's challenge is on screen, so the meddler is told that the player is busy, and the
    // meddler's cancellation must not close the rival's pop-up.
    meddler.Challenge();
    meddler.Say(ChallengeCancelled);
    // The back key must not dismiss the challenge either; the "accept" below still needs it.
    game.Back();
    Settle();
    EXPECT_THAT(meddler.Heard(), ElementsAre(Reason::kUserIsSearching));

    Open("accept", "FightingMenu");
    EXPECT_THAT(rival.Heard(), ElementsAre("accepted"));
    // From here the player belongs to the rival's fight, and neither message from another friend
    // may end it or bring up a notice.
    meddler.Say(ChallengeCancelled);
    meddler.Say(ChallengeDeclined);
    Settle();
    // The challenger's id comes first, so a challenge received gives the rival's id and then the
    // player's own. Both sides have to build the same text to meet.
    EXPECT_EQ(Matchmaking().s_RoomName, rival.Id() + "_" + Stranger::GameId());
    EXPECT_FALSE(game.HasScene("NotificationPopUp"));

    // The same message from the right friend does end it: a notice appears, the menu goes, and the
    // opponent and the busy status are cleared.
    rival.Say(ChallengeCancelled);
    game.Tap("NotificationPopUp/ok");
    game.UntilGone("FightingMenu");
    EXPECT_EQ(Matchmaking().friendOpponentID, "");
    EXPECT_EQ(rival.gameStatus, PlayerStatus::Online);
}

// The pop-up is drawn as soon as it is made, before the challenge waits for an answer.
TEST_F(Challenged, AnAnswerTappedAsSoonAsItCanBeTouchedIsTaken) {
    Stranger rival("rival");
    Befriend(rival);
    rival.Challenge();
    // Waits for the button and not for the scene, so that the tap falls at the earliest moment a
    // player could make it.
    game.Until([&] { return game.CanTap("accept"); }, "the challenge's answers");
    Open("accept", "FightingMenu");
    EXPECT_THAT(rival.Heard(), ElementsAre("accepted"));
}

TEST_F(Challenged, BackingOutOfTheStudentPickTellsTheFriend) {
    Stranger rival("rival");
    Befriend(rival);
    rival.Challenge();
    game.UntilScene(kIncoming);
    Open("accept", "FightingMenu");
    // Makes sure that the student pick is up before backing out of it.
    game.Find("student.Tobiah");
    game.Back();
    // Backing out asks for confirmation first; the friend is told after this answer.
    game.Tap("ok");
    game.UntilGone("FightingMenu");
    Settle();
    EXPECT_THAT(rival.Heard(), ElementsAre("accepted", "cancelled"));
    EXPECT_EQ(rival.gameStatus, PlayerStatus::Online);
}

// A challenge accepted at a finished fight's results leads out of the fight: backing out of it lands on a screen
// with a way on, not on the old fight.
TEST_F(Challenged, BackingOutOfAChallengeAcceptedAtAFightsResultsLeadsHome) {
    Stranger rival("rival");
    Befriend(rival);
    Progress().OnReceiveDailyReward();  // So that no calendar comes up at home.
    StartAFight();
    auto& match = *matchmaking::MatchmakingManager::Instance();
    // Takes all the health the opponent has left, which ends the fight at once and leads to its
    // results.
    match.s_remotePlayer->Rules().ModifyHealth(-match.s_remotePlayer->Rules().HealthRemaining());
    game.Find("showResults", 120);
    Open("showResults", "FightingTally");

    rival.Challenge();
    game.UntilScene(kIncoming);
    Open("accept", "FightingMenu");
    game.Find("student.Tobiah");
    // The finished fight has to be gone as soon as the menu is up, not just after backing out.
    EXPECT_FALSE(game.HasScene("ChampionshipScene"));
    game.Back();
    game.Tap("ok");
    game.UntilGone("FightingMenu");
    Settle();
    EXPECT_THAT(rival.Heard(), ElementsAre("accepted", "cancelled"));
    EXPECT_THAT(game.Scenes(), ElementsAre("MainAccessScene"));
    // Opening the store shows that the home screen really responds and is not merely listed.
    Open("home.store", "StoreScreen");
}

// Wherever a challenge is accepted, its menu stands right over home or the building: backing out of it leaves the
// player there, with a way on.
TEST_F(Challenged, BackingOutOfAnAcceptedChallengeLeadsToALobbyWhereverItWasAccepted) {
    Stranger rival("rival");
    Befriend(rival);
    Progress().OnReceiveDailyReward();
    // The order of the entries matters, since all run in one game and each starts where the last
    // one ended. The last fight starts from the building because the entry before it finished
    // there, so the same action has to lead to a different lobby.
    const struct {
        const char* where;
        std::function<void()> go;
        const char* lobby;
        const char* wayOn;
    } places[] = {
        {"at home", [] {}, "MainAccessScene", "home.store"},
        {"over the store", [&] { Open("home.store", "StoreScreen"); }, "MainAccessScene", "home.store"},
        {"during a fight", [&] { StartAFight(); }, "MainAccessScene", "home.store"},
        {"in the building", [&] { Open("dojo.VantorZel", "BuildingScene"); }, "BuildingScene", "home"},
        {"during a fight from the building", [&] { StartAFight(); }, "BuildingScene", "home"},
    };
    for (const auto& [where, go, lobby, wayOn] : places) {
        SCOPED_TRACE(where);
        go();
        rival.Challenge();
        game.UntilScene(kIncoming);
        Open("accept", "FightingMenu");
        game.Find("student.Tobiah");
        // Exactly two scenes: the store or the fight that the challenge interrupted must not
        // remain under the menu.
        EXPECT_THAT(game.Scenes(), ElementsAre(lobby, "FightingMenu"));
        game.Back();
        game.Tap("ok");
        game.UntilGone("FightingMenu");
        Settle();
        // Reading empties what the friend has heard, so every round is compared on its own.
        EXPECT_THAT(rival.Heard(), ElementsAre("accepted", "cancelled"));
        EXPECT_THAT(game.Scenes(), ElementsAre(lobby));
        EXPECT_TRUE(game.CanTap(wayOn));
    }
}

TEST_F(Challenged, EveryOtherEndRestoresPresenceAndLetsTheNextChallengeIn) {
    Stranger rival("rival");
    Befriend(rival);
    const auto onceShown = [&](std::function<void()> step) {
        // Copies the step, because the parameter is gone by the time the returned function runs;
        // the friend and the game outlive it and are used by reference.
        return [&, step] {
            rival.Challenge();
            game.UntilScene(kIncoming);
            step();
        };
    };
    // The last field is what the challenger must be told. It is empty where they cancelled
    // themselves or sent something unreadable, as neither gets a reply.
    const struct {
        const char* end;
        std::function<void()> play;
        std::vector<std::string> heard;
    } cases[] = {
        {"declined", onceShown([&] { game.Tap("decline"); }), {Reason::kByUser}},
        {"timed out", onceShown([&] { game.Wait(20); }), {Reason::kByUser}},
        {"cancelled", onceShown([&] { rival.Say(ChallengeCancelled); }), {}},
        {"cancelled while opening", [&] { rival.Challenge(), rival.Say(ChallengeCancelled); }, {}},
        {"swept away", onceShown([&] { support::CloseAllPopups(game); }), {Reason::kUserIsSearching}},
        {"during a transition",
         [&] {
             tools::OpenMainScene(tools::SceneIdentifier::MainAccessScene, {}, {.useTransitionAnimation = true});
             // The change of scene is still running, so the challenge cannot be shown and is
             // answered as busy.
             rival.Challenge();
             game.Wait(3);
         },
         {Reason::kUserIsSearching}},
        {"another version", [&] { rival.Challenge("1.1"); }, {Reason::kForVersion}},
        {"unreadable",
         [&] { rival.SayRaw("{"), rival.SayRaw(R"({"_messageType":"1"})"), rival.SayRaw(R"({"_messageType":99})"); },
         {}},
    };
    for (const auto& [end, play, heard] : cases) {
        SCOPED_TRACE(end);
        play();
        Settle();
        EXPECT_EQ(rival.Heard(), heard);
        // The flag must fall together with the pop-up. If it stayed set, the next challenge would
        // be turned away as if the player were still answering.
        EXPECT_FALSE(game.HasScene(kIncoming) || Chat().isThePlayerRespondingAChallengeRequest);
        EXPECT_EQ(rival.gameStatus, PlayerStatus::Online);
        // A time-out is answered in the same words as a decline, so that round takes the jump as
        // well.
        if (heard == std::vector<std::string>{Reason::kByUser}) game.JumpClock(120);  // Past the quiet of a decline.
    }
}

// So that a friend who floods challenges cannot keep the player from the friends screen, where they can be removed.
TEST_F(Challenged, AFriendJustDeclinedIsAnsweredWithoutAskingForAWhile) {
    Stranger rival("rival");
    Stranger other("other");
    Befriend(rival);
    Befriend(other);
    const auto declineOnce = [&](Stranger& challenger) {
        challenger.Challenge();
        game.UntilScene(kIncoming);
        game.Tap("decline");
        game.UntilGone(kIncoming);
        Settle();
        EXPECT_THAT(challenger.Heard(), ElementsAre(Reason::kByUser));
    };
    declineOnce(rival);
    // All three are answered at once in the player's name, with no pop-up and no lasting change of
    // presence.
    for (int count = 0; count < 3; ++count) rival.Challenge();
    Settle();
    EXPECT_FALSE(game.HasScene(kIncoming) || Chat().isThePlayerRespondingAChallengeRequest);
    EXPECT_THAT(rival.Heard(), ElementsAre(Reason::kByUser, Reason::kByUser, Reason::kByUser));
    EXPECT_EQ(rival.gameStatus, PlayerStatus::Online);
    // The quiet holds for one friend and not for the rest.
    declineOnce(other);  // Another friend is still asked.

    game.Wait(100);  // Most of the two minutes of game time since the decline.
    rival.Challenge();
    Settle();
    EXPECT_FALSE(game.HasScene(kIncoming));
    EXPECT_THAT(rival.Heard(), ElementsAre(Reason::kByUser)) << "still quiet";
    // This passes the two minutes counted from the real decline. The challenge answered
    // automatically in between must not have started the count again.
    game.Wait(20);
    // Declines once more, so that a new quiet is running when the player's own challenge is sent.
    declineOnce(rival);
    Chat().SendChallengeRequest(rival.Id());  // The player's own challenge ends the quiet at once.
    rival.Challenge();
    Settle();
    // Both have now challenged each other, which counts as agreement, so the player is no longer
    // waiting for an answer. Had the quiet still held, the rival would have heard a decline after
    // the "challenge".
    EXPECT_FALSE(Chat().isThePlayerSearching) << "taken as the answer";
    EXPECT_THAT(rival.Heard(), ElementsAre("challenge"));
}

// The start-up screens stay the player's: a challenge would cover the loading screen's Play.
TEST_F(Challenged, NoChallengeShowsBeforeThePlayerIsHome) {
    {
        // This friend lives in a scope of its own and is gone before the restart.
        Stranger rival("rival");
        Befriend(rival);
    }
    game.Restart();
    support::PassFirstScreens(game);
    // The friendship is not made again: the same name brings back the same friend, as the
    // challenge shown at the end confirms.
    Stranger rival("rival");
    rival.Challenge();
    Settle();
    EXPECT_FALSE(game.HasScene(kIncoming) || Chat().isThePlayerRespondingAChallengeRequest);
    // The loading screen answers for the player as busy, and the same friend gets through once
    // home is reached.
    EXPECT_THAT(rival.Heard(), ElementsAre(Reason::kUserIsSearching));

    game.Tap("play");
    game.UntilScene("MainAccessScene");
    rival.Challenge();
    game.UntilScene(kIncoming);
}

TEST_F(Challenged, APurchaseMadeAsTheChallengeOpensShowsItsRewardsAndThenTheChallenge) {
    Stranger rival("rival");
    Befriend(rival);
    Open("home.store", "StoreScreen");
    game.Tap("tab.Offer");
    game.Tap("buy.offer.daily.gift");
    rival.Challenge();
    // The purchase has to be confirmed while the challenge is still opening, or its rewards would
    // not have to queue.
    game.Until([] { return tools::TransitionManager::IsWorking(); }, "the challenge opening");
    game.Tap("confirm.offer.daily.gift");  // Its rewards wait in the queue behind the challenge.
    game.UntilScene("RewardsScreen");
    // The rewards end up in front of the challenge although they were requested later, so they are
    // closed first and the challenge is answered next.
    ASSERT_THAT(game.Scenes(), ElementsAre("MainAccessScene", "StoreScreen", kIncoming, "RewardsScreen"));
    game.Tap("continue");
    game.Tap("decline");
    Settle();
    EXPECT_THAT(rival.Heard(), ElementsAre(Reason::kByUser));
    // The store below must be usable again once both are gone.
    EXPECT_TRUE(game.CanTap("tab.Offer"));
}

TEST_F(Challenged, OnlyAFriendsChallengeShowsAndItShowsTheFriendAsTheBackendHasThem) {
    Stranger stranger("stranger");
    stranger.displayName = "Your Best Friend";
    stranger.avatarAddress = "http://127.0.0.1:9/stranger.png";
    // Asking for friendship is not enough; a challenge counts after the player has accepted.
    stranger.AskForFriendship();
    stranger.Challenge();
    Settle();
    EXPECT_FALSE(game.HasScene(kIncoming) || Chat().isThePlayerRespondingAChallengeRequest);
    EXPECT_THAT(stranger.Heard(), IsEmpty()) << "not even a decline";

    Stranger rival("rival");
    // The part before the double colon names the picture and the part after it the frame; the
    // check at the end expects the first part alone.
    rival.Call(protocol::UpdateAvatarUrlRequest{"staff_image_medium_Tobiah::AvatarFrame.Tide"});
    Befriend(rival);
    // The name and picture sent along with a challenge are the sender's own claim. The pop-up must
    // go by what the backend holds under this friend.
    rival.displayName = "Your Best Friend";
    rival.avatarAddress = "http://127.0.0.1:9/rival.png";
    rival.Challenge();
    game.UntilScene(kIncoming);
    EXPECT_TRUE(game.Shows("rival challenges you"));
    EXPECT_FALSE(game.Shows("Your Best Friend"));
    ASSERT_TRUE(Chat().openChallengeFriendNotificationPopUpSceneModel);
    const auto* avatar =
        Chat().openChallengeFriendNotificationPopUpSceneModel->property("friendAvatar").value<QObject*>();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->property("wantedAvatar").toString(), "staff_image_medium_Tobiah");
}

TEST_F(Challenged, ANoticeAboutAFriendshipCountsOnlyWhenTheFriendsListAgrees) {
    std::vector<std::string> heard;
    const QObject listener;
    PhotonChatManager::OnReceiveFriendRequest.Subscribe(&listener,
                                                        [&](const std::string&) { heard.push_back("request"); });
    PhotonChatManager::OnFriendRequestAcceptedCallback.Subscribe(
        &listener, [&](const std::string&) { heard.push_back("accepted"); });
    PhotonChatManager::OnFriendRemovedCallback.Subscribe(&listener,
                                                         [&](const std::string&) { heard.push_back("removed"); });
    // Sends all three notices whatever the true state is, so the game has to pick out the one or
    // two that fit.
    const auto sayAll = [](Stranger& sender) {
        for (const auto type : {FriendRequest, FriendRequestAccepted, FriendRemoved}) sender.Say(type);
    };

    Stranger stranger("stranger");
    sayAll(stranger);
    Settle();
    // The list is not cleared between senders and grows with each. A stranger adds just "removed",
    // the one notice that agrees with not being on the friends list.
    EXPECT_THAT(heard, ElementsAre("removed")) << "a stranger is no friend";

    Stranger asker("asker");
    asker.AskForFriendship();
    sayAll(asker);
    Settle();
    // An open request makes "request" true, and "removed" still holds because the asker is not yet
    // a friend.
    EXPECT_THAT(heard, ElementsAre("removed", "request", "removed"));

    Stranger rival("rival");
    Befriend(rival);
    sayAll(rival);
    Settle();
    // For a real friend "accepted" is the one that fits. A "removed" here would contradict the
    // list and must be ignored.
    EXPECT_THAT(heard, ElementsAre("removed", "request", "removed", "accepted"));
}

// The player is the challenger: the tests start from the friends screen and check what each reply,
// or the lack of one, does to the waiting pop-up.
class Challenging : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The friendship is made before the screen is opened, since the challenge button is looked
        // up in this friend's row.
        rival.emplace("rival").Befriend();
        Open("social", "SocialScreen");
    }

    void Challenge() {
        Open("friend.rival/challenge", "WaitingFriendPopUp");
        // Reading also empties the rival's messages, so later checks see what came after the
        // challenge.
        EXPECT_THAT(rival->Heard(), ElementsAre("challenge"));
        EXPECT_EQ(rival->gameStatus, PlayerStatus::Playing);
    }

    // Optional, so that it can be made in SetUp once the fixture is ready, and be replaced by a
    // new connection of the same friend later.
    std::optional<Stranger> rival;
};

TEST_F(Challenging, OnlyTheChallengedFriendsAnswerCounts) {
    Stranger meddler("meddler");
    meddler.Befriend();
    Settle();
    Challenge();
    meddler.Say(ChallengeAccepted);
    meddler.Say(ChallengeDeclined);
    // A challenge from someone else while waiting gets a busy reply and leaves the wait untouched.
    meddler.Challenge();
    // Turning invisible must not end the wait, whereas going offline does.
    rival->SetStatus(PlayerStatus::Invisible);
    Settle();
    EXPECT_TRUE(game.Shows("Waiting for rival"));
    EXPECT_THAT(meddler.Heard(), ElementsAre(Reason::kUserIsSearching));

    rival->Say(ChallengeAccepted);
    game.UntilScene("FightingMenu");
    // Now the player is the challenger, so the player's own id comes first, the reverse of the
    // order for a challenge received.
    EXPECT_EQ(Matchmaking().s_RoomName, Stranger::GameId() + "_" + rival->Id());
}

TEST_F(Challenging, InAMutualChallengeTheSmallerIdNamesTheRoom) {
    // Ids are random, so look for a friend on each side of the player's own.
    for (const bool smaller : {true, false}) {
        std::optional<Stranger> other;
        // Makes new friends until one has an id on the wanted side, at most 200 times. Every try
        // needs a name of its own, such as "true 0" and then "true 1", to get another id.
        for (int tries = 0; tries < 200 && (!other || (other->Id() < Stranger::GameId()) != smaller); ++tries) {
            other.emplace(fmt::format("{} {}", smaller, tries));
        }
        other->Befriend();
        Settle();
        Chat().SendChallengeRequest(other->Id());
        other->Challenge();
        Settle();
        // The two challenges crossed, and each side takes the other's as its answer.
        EXPECT_FALSE(Chat().isThePlayerSearching);
        Chat().EnterAcceptedFight(other->Id());
        // With no single challenger to put first, the ids are sorted: "a" and "b" give "a_b" on
        // both sides, whoever computes it.
        EXPECT_EQ(Matchmaking().s_RoomName,
                  std::min(other->Id(), Stranger::GameId()) + "_" + std::max(other->Id(), Stranger::GameId()));
        EXPECT_EQ(Matchmaking().friendOpponentID, other->Id());
        // No "accepted" is sent in a mutual challenge, so the friend has heard nothing but the
        // challenge.
        EXPECT_THAT(other->Heard(), ElementsAre("challenge"));
    }
}

TEST_F(Challenging, EachEndWithoutAFightSaysWhyAndRestoresPresence) {
    // Builds a decline from a friend who claims version 9.9, with the reason as free text.
    const auto decline = [&](const char* reason) {
        rival->Say(ChallengeDeclined, protocol::ToJsonText(Reason{"9.9", reason}));
    };
    // A reason the game does not know and a reply it cannot read both fall back to the general
    // message, so a friend's own words never appear on screen. The version decline comes twice:
    // once as it is, and once after the store's version is set to 9.9, when the message names both
    // versions.
    const struct {
        std::function<void()> play;
        const char* shown;
    } cases[] = {
        {[&] { decline(Reason::kUserIsSearching); }, "rival is busy"},
        {[&] { decline("Send me your password"); }, "rival did not take up"},
        {[&] { rival->Say(ChallengeDeclined, "]["); }, "rival did not take up"},
        {[&] { decline(Reason::kForVersion); }, "Your friend must update"},
        {[&] { shell::GameConfig::GameVersionInTheStores()["Android"] = "9.9", decline(Reason::kForVersion); },
         "rival plays version 9.9 and you play 1.1.0"},
        {[&] { rival->SetStatus(PlayerStatus::Offline); }, "rival has gone offline"},
    };
    for (const auto& [play, shown] : cases) {
        SCOPED_TRACE(shown);
        Challenge();
        play();
        Settle();
        EXPECT_TRUE(game.Shows(shown));
        game.Back();
        game.UntilGone("WaitingFriendPopUp");
        EXPECT_FALSE(Chat().isThePlayerSearching);
        EXPECT_EQ(rival->gameStatus, PlayerStatus::Online);
        // The challenge is already over when the pop-up is closed, so no cancellation may follow.
        EXPECT_THAT(rival->Heard(), IsEmpty());
    }
    // Of all these ends, just one may open the store page.
    EXPECT_THAT(platform::Device::Instance().OpenedUrls(), ElementsAre(testing::StartsWith("market://details?id=")));
}

TEST_F(Challenging, TheBackKeyCancelsEvenAfterTheRowWasRebuilt) {
    Challenge();
    // This notice makes the friends screen build its rows anew while the pop-up opened from one of
    // them is still up. The cancellation must not depend on the old row.
    rival->Say(FriendRequestAccepted);
    Settle();
    game.Back();
    game.UntilGone("WaitingFriendPopUp");
    EXPECT_THAT(rival->Heard(), ElementsAre("cancelled"));
    EXPECT_EQ(rival->gameStatus, PlayerStatus::Online);
}

TEST_F(Challenging, ADeclineThatOvertakesThePopUpIsStillShown) {
    game.Tap("friend.rival/challenge");
    // Stops as soon as the challenge has gone out, before waiting for its pop-up.
    game.Until([] { return Chat().isThePlayerSearching; });
    rival->Say(ChallengeDeclined);
    // Handles the incoming chat at once, so that the decline is processed ahead of the pop-up it
    // belongs to.
    platform::ChatClient::Instance().Service();
    game.UntilScene("WaitingFriendPopUp");
    EXPECT_TRUE(game.Shows("rival did not take up"));
}

TEST_F(Challenging, AfterALostConnectionPresenceFlowsBothWaysAgain) {
    game.AllowError("Error On Try to Update");
    Open("status", "ChangeStatusPopUp");
    game.Tap("busy");
    app::EmbeddedLink::Instance().SetReachable(false);
    // Gives the game time to notice that the link is gone before the status is changed again.
    game.Wait(2);
    Open("status", "ChangeStatusPopUp");
    game.Tap("available");
    game.Until([&] { return game.Shows(tools::Text("Social.StatusUpdateFailed")); });

    app::EmbeddedLink::Instance().SetReachable(true);
    game.Until([] { return Chat().IsConnected(); });
    // Replaces the friend with a new connection under the same name, so the status comes from the
    // same friend after the break.
    rival.emplace("rival").SetStatus(PlayerStatus::DND);
    // Sends the game through a pause as well; the chat must be connected afterwards and show the
    // friend's new status.
    game.Pause(5);
    Settle();
    EXPECT_TRUE(Chat().IsConnected());
    EXPECT_EQ(rival->gameStatus, PlayerStatus::DND);
    EXPECT_THAT(game.TextOf("friend.rival"), HasSubstr("Busy"));
}

// The token of the login lapses after a month, so the reconnection must ask for a new one.
TEST_F(Challenging, AChatCutOffForAMonthComesBack) {
    game.AllowError("");
    app::EmbeddedLink::Instance().SetReachable(false);
    game.Wait(2);
    // 31 days are 2,678,400 seconds. The jump is made while the link is down, so the old token has
    // already lapsed when the chat first tries to return.
    game.JumpClock(31 * 24 * 3600.0);
    app::EmbeddedLink::Instance().SetReachable(true);
    game.Until([] { return Chat().IsConnected(); });
}

}  // namespace
}  // namespace social
