/*
 * Takes two players from friendship to parting against one server: ash runs in this process
 * through the Driver, birch in another process that takes its orders as lines of text. Do sends
 * the orders and Answer collects what they print, so the other player can be left busy while this
 * side plays on. The stages build on each other: friendship opens the way to the challenge, and
 * the verdict of the ranked fight decides whom the leaderboard should put first.
 */
#include <gmock/gmock.h>

#include "fight/config/FightingModes.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "platform/rooms/RoomsClient.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"
#include "support/Navigation.h"
#include "support/OtherGame.h"
#include "support/Veteran.h"
#include "tools/text/DialogueManager.h"

namespace journeys {
namespace {

using testing::HasSubstr;

TEST(TwoPlayers, BecomeFriendsFightAChallengeAndARankedFightMeetOnTheLeaderboardAndPart) {
    // Game time runs faster than the other process may.
    constexpr double kPatience = 3000;
    // Declared before both games, so the server is destroyed after them.
    support::SharedServer shared;
    support::Driver game({.serverUrl = shared.server.Url()});
    support::OtherGame other(shared.server.Url());
    // Ends every batch with the scenes order, so that there is an answer to wait for whatever the
    // commands themselves print.
    const auto otherDoes = [&](const std::string& commands) {
        other.Do((commands + "\nscenes\n").c_str());
        ASSERT_NE(other.Answer(game), "") << commands;
    };
    const auto untilRowShows = [&](const char* text) {
        game.Until(
            [&] { return game.IsShown("friend.birch") && game.TextOf("friend.birch").find(text) != std::string::npos; },
            text, kPatience);
    };
    // Equal verdicts are right only for a draw: Winner on both sides gives true against false and
    // fails, two draws give true against true. An empty answer would differ from Winner and pass
    // that comparison, hence the check before it.
    const auto expectOneVerdictEach = [&](const std::string& verdict) {
        const std::string otherVerdict = other.Answer(game);
        EXPECT_NE(otherVerdict, "");
        EXPECT_EQ(verdict == otherVerdict, verdict == tools::Text("FightGame.Draw"));
    };
    other.Do("veteran birch\n");
    support::StartAsVeteran(game, "ash");
    otherDoes("");

    // Friends, and what each sees of the other.
    game.Tap("social");
    game.Tap("invite", kPatience);
    game.Tap("friendField", kPatience);
    game.Type("Birch\n");
    game.UntilGone("InviteFriendPopUp", kPatience);
    other.Do("wait 3\ntext socialBadge\n");
    EXPECT_EQ(other.Answer(game), "1") << "the request's badge";
    otherDoes("tap social\nawait accept 600\ntap accept\nawait friend.ash/challenge 600");
    other.Do("text friend.ash/newMark\n");
    EXPECT_NE(other.Answer(game), "") << "a new friend is marked on both sides";
    untilRowShows("Available");
    EXPECT_TRUE(game.IsShown("friend.birch/newMark"));

    otherDoes("tap status\ntap busy");
    untilRowShows("Busy");
    EXPECT_FALSE(game.CanTap("challenge"));
    otherDoes("tap status\ntap available");

    // A challenge.
    game.Tap("challenge", kPatience);
    otherDoes("await accept 600\ntap accept\nawait student.Marisol 600\ntap student.Marisol");
    game.Tap("student.Tobiah", kPatience);
    // The other player's fight is ordered before this side waits for its own VSScreen, so that
    // both fight at the same time. Its verdict is collected only after PlayFight has returned
    // here.
    other.Do("until VSScreen 3000\nfight\n");
    game.UntilScene("VSScreen", kPatience);
    EXPECT_TRUE(game.Shows("birch"));
    EXPECT_FALSE(matchmaking::MatchmakingManager::Instance()->PlayingAgainstAI());
    expectOneVerdictEach(support::PlayFight(game));

    // A ranked fight, found by searching at the same time.
    for (auto& mode : shell::GameConfig::FightingModes().Modes) mode.searchTimeout = 3600;
    support::Settle(game);
    otherDoes("settle\ntap home.fight\ntap mode.Ranked\nawait student.Marisol 600");
    support::TapInTurn(game, {"home.fight", "mode.Ranked", "student.Tobiah"});
    // The other player picks a student only once this game is in a room, so the two searches start
    // in a known order.
    game.Until([] { return platform::RoomsClient::Instance().InRoom(); }, "the search's room", kPatience);
    other.Do("tap student.Marisol\nuntil VSScreen 3000\nfight\n");
    game.UntilScene("VSScreen", kPatience);
    ASSERT_FALSE(matchmaking::MatchmakingManager::Instance()->PlayingAgainstAI());
    EXPECT_TRUE(game.Shows("birch"));
    const std::string verdict = support::PlayFight(game);
    expectOneVerdictEach(verdict);

    // The leaderboard puts the winner first, with the medals of that fight.
    support::Settle(game);
    otherDoes("settle\nwait 40");  // Its progress reaches the server within half a minute.
    const int medals = player::VZProfile::Instance()->Medals();
    const bool won = verdict == tools::Text("FightGame.Winner");
    if (won) EXPECT_GT(medals, 0);
    game.Tap("social");
    game.UntilScene("SocialScreen", kPatience);
    const std::string leader = verdict == tools::Text("FightGame.Draw") ? "" : won ? "ash" : "birch";
    // Goes to the friends tab and back for each look instead of reading a board that is already
    // open. Ten failed looks wait 2 + 5 each, 70 in all, before the checks below decide.
    const auto leads = [&] {
        game.Tap("tabFriends");
        game.Tap("tabLeaderboard");
        game.Wait(2);
        return game.IsShown("place.1") && game.TextOf("place.1").find(leader) != std::string::npos;
    };
    for (int looks = 0; looks < 10 && !leads(); ++looks) game.Wait(5);
    ASSERT_TRUE(game.IsShown("place.1"));
    EXPECT_THAT(game.TextOf("place.1"), HasSubstr(leader));
    if (won) EXPECT_THAT(game.TextOf("place.1"), HasSubstr(std::to_string(medals)));

    // Ending the friendship takes the rows off both lists.
    other.Do("restart\nhome\ntap social\nawait friend.ash 600\nscenes\n");
    game.Restart();
    support::ReturnHome(game);
    ASSERT_NE(other.Answer(game), "");
    game.Tap("social", kPatience);
    game.Tap("friend.birch/remove", kPatience);
    game.Tap("ok");
    game.Until([&] { return !game.IsShown("friend.birch"); }, "the row's removal", kPatience);
    other.Do("wait 5\ntexts\n");
    const std::string otherScreen = other.Answer(game);
    // The removed row could have stood under either heading, so both have to count 0.
    for (const char* group : {"Social.Group.Online", "Social.Group.Offline"}) {
        EXPECT_NE(otherScreen.find(tools::Text(group, "0")), std::string::npos) << otherScreen;
    }
}

}  // namespace
}  // namespace journeys
