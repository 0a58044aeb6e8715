/*
 * Plays one journey between two games on one shared server: the test drives "ash" directly and
 * sends text commands to a second game, "birch". They become friends, see each other's status,
 * fight a challenge to its end and part again. Commands go out with Do and their replies come back
 * through Answer, which keeps the two sides in step.
 */
#include "SocialFixture.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "support/OtherGame.h"

namespace social {
namespace {

TEST(FriendFightJourney, TwoGamesOnOneServerBecomeFriendsSeeEachOtherAndFight) {
    // Game time runs faster than the other process may.
    constexpr double kPatience = 3000;
    support::SharedServer shared;
    support::Driver game({.serverUrl = shared.server.Url()});
    support::OtherGame other(shared.server.Url());
    const auto otherDoes = [&](const std::string& commands) {
        // The closing "scenes" command gives even the empty batch below something to reply to,
        // since an empty answer counts as a failure.
        other.Do((commands + "\nscenes\n").c_str());
        ASSERT_NE(other.Answer(game), "") << commands;
    };
    const auto untilRowShows = [&](const char* text) {
        game.Until(
            [&] { return game.IsShown("friend.birch") && game.TextOf("friend.birch").find(text) != std::string::npos; },
            text, kPatience);
    };
    // No answer is collected here, so the other game can start while this one does; the empty
    // batch after StartAsVeteran collects it.
    other.Do("veteran birch\n");
    support::StartAsVeteran(game, "ash");
    otherDoes("");

    game.Tap("social");
    game.Tap("invite", kPatience);
    game.Tap("friendField", kPatience);
    game.Type("Birch\n");
    game.UntilGone("InviteFriendPopUp", kPatience);
    otherDoes("tap social\nawait accept 600\ntap accept\nawait friend.ash/challenge 600");
    other.Do("text friend.ash/newMark\n");
    EXPECT_NE(other.Answer(game), "") << "a new friend is marked on both sides";
    untilRowShows("Available");
    EXPECT_TRUE(game.IsShown("friend.birch/newMark"));

    otherDoes("tap status\ntap busy");
    untilRowShows("Busy");
    EXPECT_FALSE(game.CanTap("challenge"));
    otherDoes("tap status\ntap available");
    game.Tap("challenge", kPatience);
    otherDoes("await accept 600\ntap accept\nawait student.Marisol 600\ntap student.Marisol");
    game.Tap("student.Tobiah", kPatience);
    // The fight needs both players at once, so the reply to this batch is read only after
    // PlayFight has returned here.
    other.Do("until VSScreen 3000\nfight\n");
    game.UntilScene("VSScreen", kPatience);
    EXPECT_TRUE(game.Shows("birch"));
    EXPECT_FALSE(matchmaking::MatchmakingManager::Instance()->PlayingAgainstAI());

    const std::string verdict = support::PlayFight(game);
    const std::string otherVerdict = other.Answer(game);
    EXPECT_NE(otherVerdict, "");
    // Each game reports its own outcome, so a win faces a loss and the verdicts differ; equal
    // verdicts are right for a draw alone.
    EXPECT_EQ(verdict == otherVerdict, verdict == tools::Text("FightGame.Draw"));

    // Ending the friendship takes the rows off both lists.
    other.Do("restart\nhome\ntap social\nawait friend.ash 600\nscenes\n");
    game.Restart();
    support::ReturnHome(game);
    // The other game must have seen friend.ash before the removal, or the empty lists checked at
    // the end would prove nothing.
    ASSERT_NE(other.Answer(game), "");
    game.Tap("social", kPatience);
    game.Tap("friend.birch/remove", kPatience);
    game.Tap("ok");
    game.Until([&] { return !game.IsShown("friend.birch"); }, "the row's removal", kPatience);
    other.Do("wait 5\ntexts\n");
    const std::string otherScreen = other.Answer(game);
    // Both groups must count 0, because a friend who is merely offline would still be counted in
    // one of them.
    for (const char* group : {"Social.Group.Online", "Social.Group.Offline"}) {
        EXPECT_NE(otherScreen.find(tools::Text(group, "0")), std::string::npos) << otherScreen;
    }
}

}  // namespace
}  // namespace social
