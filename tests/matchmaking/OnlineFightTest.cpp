/*
 * Runs two games against one shared server, the second in a process of its own, and checks that
 * both see the same fight and that the one left behind wins. Scripts sent with other.Do drive the
 * second game while this one plays, and other.Answer collects the results later, in the order of
 * the script. SetUp brings both into one Ranked match, as far as the versus screen.
 */
#include <csignal>

#include "MatchFixture.h"
#include "fight/config/FightingModes.h"
#include "platform/rooms/RoomsClient.h"
#include "shell/config/GameConfig.h"
#include "support/OtherGame.h"
#include "tools/text/DialogueManager.h"

namespace matchmaking {
namespace {

// SharedServer has to be the first base: bases are built in the order of declaration, and the
// constructor passes server.Url() to MatchFixture.
class OnlineMatch : private support::SharedServer, public MatchFixture {
protected:
    OnlineMatch() : MatchFixture({.serverUrl = server.Url()}) {}

    void SetUp() override {
        other.Do("veteran rival\ntap home.fight\ntap mode.Ranked\nawait student.Marisol\nscenes\n");
        MatchFixture::SetUp();
        // Waits until the other game stands before its choice of student. It picks one only after
        // this game is in a room, so that it joins that room.
        ASSERT_NE(other.Answer(game), "");
        WaitForAnOpponentForEver();
        Search("Ranked");
        game.Until([] { return platform::RoomsClient::Instance().InRoom(); });
        other.Do("tap student.Marisol\nuntil ChampionshipScene 600\n");
        game.UntilScene("VSScreen", 200);
        ASSERT_FALSE(Match().PlayingAgainstAI());
        EXPECT_TRUE(game.Shows("rival") && game.Shows("Marisol"));
    }

    // Game time runs faster than the other process may.
    static void WaitForAnOpponentForEver() {
        for (auto& mode : shell::GameConfig::FightingModes().Modes) mode.searchTimeout = 3600;
    }

    /// Compares the healths at the start of the next round, and then the verdicts.
    void ExpectTheSameFightOnBothSides() {
        // Turns this game's verdict into the one that the other must show; a draw is a draw for
        // both.
        const std::map<std::string, std::string> opposite = {
            {tools::Text("FightGame.Winner"), tools::Text("FightGame.Loser")},
            {tools::Text("FightGame.Loser"), tools::Text("FightGame.Winner")},
            {tools::Text("FightGame.Draw"), tools::Text("FightGame.Draw")},
        };
        // Sent before this game starts waiting, because both have to play the rest at the same
        // time. The script gives three answers: two healths and the verdict.
        other.Do("await accept 600\nwait 1\ntext health\ntext opponentHealth\nfight\nwait 1\n");
        game.Find("accept", 600);
        game.Wait(1);
        // Crosswise, since the other game's own health is this game's opponentHealth.
        const std::string healths[] = {game.TextOf("opponentHealth"), game.TextOf("health")};
        const std::string verdict = support::PlayFight(game);
        EXPECT_FALSE(Match().s_disconnectionAlreadyHandled);
        for (const std::string& health : healths) EXPECT_EQ(other.Answer(game), health);
        EXPECT_EQ(other.Answer(game), opposite.at(verdict));
    }

    void ExpectToBeToldAndToWin() {
        game.Until([&] { return game.Shows("opponent has left"); }, "the notice");
        game.Tap("ok");
        // Medals are awaited rather than read at once, as they may come some time after the notice
        // is closed.
        game.Until([] { return Progress().Medals() > 0; }, "the winner's medals");
    }

    void PlayARoundOnBothSides() {
        // The closing scenes command gives the answer that is fetched below, after this game has
        // played its own round.
        other.Do("round\nscenes\n");
        support::PlayRound(game);
        other.Answer(game);
    }

    support::OtherGame other{server.Url()};
};

TEST_F(OnlineMatch, TwoGamesMeetAndFightToTheSameResult) {
    PlayARoundOnBothSides();
    ExpectTheSameFightOnBothSides();
}

TEST_F(OnlineMatch, AGameThatStallsInMidRoundCatchesUp) {
    PlayARoundOnBothSides();
    // SIGSTOP freezes the process without ending it, so the fight must resume after SIGCONT
    // instead of being given up.
    other.Signal(SIGSTOP);
    game.Wait(20);
    other.Signal(SIGCONT);
    ExpectTheSameFightOnBothSides();
}

TEST_F(OnlineMatch, WhenOneGameIsKilledTheOtherIsToldAndWins) {
    PlayARoundOnBothSides();
    other.Kill();
    ExpectToBeToldAndToWin();
}

TEST_F(OnlineMatch, WhenOnePlayerLeavesTheOtherIsToldAndWins) {
    PlayARoundOnBothSides();
    other.Do("tap pause\ntap leave\nuntil MainAccessScene 600\nscenes\n");
    ExpectToBeToldAndToWin();
    // The answer to scenes, which the script asks for only after the other game has reached
    // MainAccessScene.
    EXPECT_NE(other.Answer(game), "");
}

}  // namespace
}  // namespace matchmaking
