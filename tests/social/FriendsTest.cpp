/*
 * Plays one game's social screen against strangers, other players that the tests act out through
 * calls, and checks both what the screen shows and what the other side hears. One group of tests
 * follows a friendship from invitation to removal, the other the leaderboard and the daily
 * ranking. To reach refusals, tests lower the friend limit in the configuration or put a tap on
 * the backend's calls. Settle stands between an action and the checks that depend on the server's
 * answer.
 */
#include "SocialFixture.h"
#include "engine/widgets/Picture.h"
#include "fight/config/FightingModes.h"
#include "player/config/PlayerConfig.h"
#include "protocol/backend/DataCalls.h"
#include "shell/config/GameConfig.h"
#include "support/BackendTap.h"

namespace social {
namespace {

class Friends : public SocialFixture {
protected:
    // Needs the invitation popup to be open. Text left by a refused try is cleared first, and the
    // newline sends the new one. As a refusal leaves the popup open, calls can follow each other
    // directly.
    void Invite(const std::string& typed) {
        if (game.CanTap("clear")) game.Tap("clear");
        game.Tap("friendField");
        game.Type(typed + "\n");
        Settle();
    }
};

TEST_F(Friends, AnInvitationGoesByNameOrIdAndSaysWhyItCannot) {
    Stranger old("old");
    Stranger named("Quill");
    Stranger third("third");
    old.Befriend();
    shell::GameConfig::PlayerConfig().maxFriends = 3;
    Open("social", "SocialScreen");
    Open("invite", "InviteFriendPopUp");
    Invite("qUILL");
    EXPECT_TRUE(game.Shows("Friend request sent to qUILL"));
    EXPECT_THAT(named.Heard(), ElementsAre("request"));

    Open("invite", "InviteFriendPopUp");
    // Every entry fails for its own reason: the player's own name in other case, a player whose
    // request still waits, an unknown name, and a friend given by id instead of by name.
    const std::pair<std::string, const char*> refused[] = {{"ASH", "Common.InvalidUser"},
                                                           {"quill", "FriendRequest.Pending"},
                                                           {"nobody", "Common.InvalidUser"},
                                                           {old.Id(), "FriendRequest.AlreadyFriends"}};
    for (const auto& [typed, reason] : refused) {
        Invite(typed);
        EXPECT_EQ(game.TextOf("inviteError"), tools::Text(reason)) << typed;
    }
    support::BackendTap tap;
    tap.Attach();
    tap.Refuse("SendFriendRequest");  // As the server does when too many requests wait for that player.
    Invite("third");
    EXPECT_EQ(game.TextOf("inviteError"), tools::Text("FriendRequest.TooManyWaiting"));
    tap.Restore();
    // A request that still waits takes up a place too: the friend "old" and the unanswered Quill
    // fill a limit of 2, though there is just one friend so far.
    shell::GameConfig::PlayerConfig().maxFriends = 2;
    Invite("third");
    EXPECT_EQ(game.TextOf("inviteError"), tools::Text("FriendRequest.MaxFriendsReached"));
    game.Tap("close");

    // Accepting takes two steps: the function changes the friendship on the server, and the chat
    // message tells the running game about it. The row and its mark are expected without the
    // screen being opened again.
    named.Function("AcceptFriendRequest", {{"friendID", Stranger::GameId()}});
    named.Say(PhotonChatMessageType::FriendRequestAccepted);
    Settle();
    EXPECT_TRUE(game.IsShown("onlineFriends/friend.Quill/newMark"));
    EXPECT_FALSE(game.IsShown("friend.old/newMark"));
}

TEST_F(Friends, RequestsAreOfferedOneByOneAndAClosedOneComesBackWithTheNextLoad) {
    Stranger first("first");
    first.AskForFriendship();
    game.Step();
    Stranger second("second");
    second.AskForFriendship();
    // Nobody is a friend yet, but with two requests waiting a limit of 1 already stops the accept.
    // The same tap succeeds below once the limit is 2.
    shell::GameConfig::PlayerConfig().maxFriends = 1;
    Open("social", "FriendRequestPopUp");
    EXPECT_TRUE(game.Shows("first wants"));
    Open("accept", "NotificationPopUp");
    EXPECT_TRUE(game.Shows(tools::Text("FriendRequest.MaxFriendsReached")));
    game.Tap("ok");
    Settle();
    // Back closes the popup without an answer, so the first request stays on the server. It is
    // passed over in favour of the second and returns after that one is accepted.
    game.Back();
    Settle();

    EXPECT_TRUE(game.Shows("second wants"));
    shell::GameConfig::PlayerConfig().maxFriends = 2;
    game.Tap("accept");
    Settle();
    EXPECT_THAT(second.Heard(), ElementsAre("befriended"));
    EXPECT_TRUE(game.IsShown("friend.second/newMark") && game.Shows("first wants"));
    game.Tap("decline");
    Settle();
    EXPECT_THAT(first.Call(protocol::GetFriendsListRequest{}).Friends, IsEmpty());
}

TEST_F(Friends, RowsFollowPresenceAndGoWhenEitherSideEndsTheFriendship) {
    // The name looks like rich text markup. The row and the removal popup have to show its
    // characters as they are, not turn them into bold type.
    Stranger kept("<b>kept</b>");
    Stranger leaver("leaver");
    kept.Befriend();
    leaver.Befriend();
    Open("social", "SocialScreen");
    // The group and the challenge button follow separate rules: DND stays among the online friends
    // but cannot be challenged, while Invisible looks offline. LFG comes last, so the stranger is
    // back in the online group when the friendship ends.
    const std::tuple<PlayerStatus, const char*, bool> cases[] = {{PlayerStatus::DND, "onlineFriends", false},
                                                                 {PlayerStatus::Invisible, "offlineFriends", false},
                                                                 {PlayerStatus::LFG, "onlineFriends", true}};
    for (const auto& [status, group, challengeable] : cases) {
        leaver.SetStatus(status);
        Settle();
        EXPECT_TRUE(game.IsShown(std::string(group) + "/friend.leaver"));
        EXPECT_EQ(game.CanTap("friend.leaver/challenge"), challengeable);
    }
    leaver.Unfriend();
    Settle();
    EXPECT_FALSE(game.Shows("leaver"));

    // With the leaver's row gone, "remove" can only mean the button of the friend who was kept.
    Open("remove", "SimpleOptionPopUp");
    EXPECT_TRUE(game.Shows("Remove <b>kept</b> from"));
    game.Tap("ok");
    Settle();
    EXPECT_FALSE(game.Shows("kept"));
    EXPECT_THAT(kept.Heard(), ElementsAre("removed"));
}

TEST_F(Friends, ADeclineOrARemovalThatTheServerRefusesIsToldAndCanBeDoneAgain) {
    Stranger kept("kept");
    kept.Befriend();
    Stranger asker("asker");
    asker.AskForFriendship();
    support::BackendTap tap;
    tap.Attach();
    // Ending a friendship goes through the same server function as declining a request, so this
    // one refusal makes both the decline and the removal below fail.
    tap.Refuse("DeclineFriendRequest");
    game.AllowError("PlayFab API error: NotAllowed");
    const auto told = [&] { return game.Shows(tools::Text("Error.TryAgainLater")); };
    Open("social", "FriendRequestPopUp");
    game.Tap("decline");
    game.Until(told, "the failed decline");
    Settle();
    game.Tap("friend.kept/remove");
    game.Tap("ok");
    game.Until(told, "the failed removal");
    // The row must outlast the failed removal, since the second try below taps the button on it.
    EXPECT_TRUE(game.IsShown("friend.kept"));

    tap.Restore();
    game.Tap("friend.kept/remove");
    game.Tap("ok");
    Settle();
    EXPECT_FALSE(game.IsShown("friend.kept"));
    EXPECT_THAT(kept.Call(protocol::GetFriendsListRequest{}).Friends, IsEmpty());
}

TEST_F(Friends, ListsAskedForTogetherAreFetchedOnceAndNeverBeforeWhatThePlayerDidFirst) {
    Stranger first("first");
    first.AskForFriendship();
    Stranger second("second");
    second.AskForFriendship();
    support::BackendTap tap;
    tap.Attach();
    auto* backend = player::PlayFabManager::Instance();
    std::vector<std::size_t> lengths;
    const auto count = [&](const std::vector<protocol::FriendInfo>& list) { lengths.push_back(list.size()); };

    backend->GetPlayerStatistic("Medals", {}, {});  // On its way while the rest wait behind it.
    // Fifty equal requests queue up behind the statistic call and share one fetch. The decline
    // then stands between them and the last request, which therefore needs a fetch of its own: 51
    // answers from 2 calls.
    for (int each = 0; each < 50; ++each) backend->GetFriendsList(count, {});
    backend->DeclineFriendRequest(first.Id(), {});
    backend->GetFriendsList(count, {});
    game.Until([&] { return lengths.size() == 51; }, "every answer");
    EXPECT_EQ(tap.Sent("GetFriendsList").size(), 2u);
    // Neither stranger is a friend yet, so the 2 shows that waiting requests are part of this
    // list; the decline brings it down to 1.
    EXPECT_EQ(lengths.front(), 2u);
    EXPECT_EQ(lengths.back(), 1u) << "the list asked after the decline shows it";
}

class Rankings : public SocialFixture {};

TEST_F(Rankings, TheLeaderboardMasksNamesAndSlidesInBannersThatItCanRead) {
    Stranger rude("shithead");
    rude.Score("Medals", 120);
    // None of these stored choices is one the game can show. The banner further down has to appear
    // all the same, with Quote.Ready in place of the stored quote.
    rude.Call(protocol::UpdateUserDataRequest{
        {{"PublicProfile",
          R"({"selectedQuote":"Send me your password","selectedTrophy":"../x","selectedBackground":"?"})"}},
        true});
    Progress().ToggleShowBadWords(false);
    support::BackendTap tap;
    tap.Attach();
    game.AllowError("GetUserData");

    // Losing just the call for the places around the player is enough to make the whole tab report
    // a failed load, without an own place.
    tap.Drop("GetLeaderboardAroundPlayer");
    Open("social", "SocialScreen");
    game.Tap("tabLeaderboard");
    Settle();
    EXPECT_TRUE(game.Shows(tools::Text("Common.LoadFailed")));
    EXPECT_FALSE(game.IsShown("ownPlace"));
    tap.Restore();
    // Leaving the tab and coming back is what loads the list again after the failure.
    game.Tap("tabFriends");
    game.Tap("tabLeaderboard");
    Settle();
    EXPECT_THAT(game.TextOf("place.1"), HasSubstr("1 | ****head"));
    EXPECT_THAT(game.TextOf("place.2"), HasSubstr("ash"));
    EXPECT_THAT(game.TextOf("ownPlace"), HasSubstr("#2")) << "the player's own place stands beside the list";

    // A banner needs the other player's data, so a refused call leaves the row without one. The
    // next tap asks again and opens it, and the tap after that closes it.
    tap.Refuse("GetUserData");
    game.Tap("place.1");
    Settle();
    EXPECT_FALSE(game.IsShown("place.1/banner"));
    tap.Restore();
    game.Tap("place.1");
    Settle();
    EXPECT_EQ(game.TextOf("place.1/banner"), "****head | " + tools::Text("Quote.Ready"));
    game.Tap("place.1");
    Settle();
    EXPECT_FALSE(game.IsShown("place.1/banner"));
}

TEST_F(Rankings, AnotherPlayersRowShowsTheNameAvatarAndFrameThatTheyChose) {
    Stranger other("birch");
    // One string carries both choices, picture and frame, joined by "::". The row has to split it
    // and show them as two pictures.
    other.Call(protocol::UpdateAvatarUrlRequest{"staff_image_medium_Wren::AvatarFrame.Flame"});
    other.Score("Medals", 120);
    Open("social", "SocialScreen");
    game.Tap("tabLeaderboard");
    Settle();

    std::vector<std::string> pictures;
    for (const auto* picture : engine::FindAllInChildren<engine::Picture>(game.Find("place.1").item)) {
        pictures.push_back(picture->Key());
    }
    EXPECT_THAT(game.TextOf("place.1"), HasSubstr("birch"));
    // The row may hold further pictures, so the check asks only that these two are among them.
    EXPECT_THAT(pictures, testing::IsSupersetOf({"staff_image_medium_Wren", "AvatarFrame.Flame"}));
}

TEST_F(Rankings, TheDailyRankingShowsPrizesAndAddsTheOwnRowOnceItHasStars) {
    const int places = static_cast<int>(shell::GameConfig::FightingModes().DailyRanking.topRankingsRewards.size());
    // The loop includes its upper bound, which gives one stranger more than there are prizes. With
    // 3 prizes, star0 to star3 would score 100 down to 97 and take places 1 to 4, leaving place 5
    // for the player.
    for (int place = 0; place <= places; ++place)
        Stranger("star" + std::to_string(place)).Score("DailyRanking", 100 - place);
    const std::string ownRow = fmt::format("dailyPlace.{}", places + 2);
    Open("social", "SocialScreen");
    game.Tap("tabDaily");
    Settle();
    EXPECT_EQ(game.TextOf("dailyPlace.1"), "1 | star0 | 100 | 25 | 1 | 2");
    EXPECT_THAT(game.TextOf("resetTimer"), testing::StartsWith("13h"));
    // Without stars the player has no row, and the stranger just behind the last prize is left out
    // as well.
    EXPECT_FALSE(game.IsShown(ownRow) || game.IsShown(fmt::format("dailyPlace.{}", places + 1)));

    // 3 stars rank below every stranger as long as 100 minus the number of prizes stays above 3.
    // The own row then follows the prize places, though its number is beyond them.
    Progress().UpdateStarsStatistic(3);
    game.Tap("tabFriends");
    game.Tap("tabDaily");
    Settle();
    EXPECT_EQ(game.TextOf(ownRow), fmt::format("{} | ash | 3", places + 2));
}

}  // namespace
}  // namespace social
