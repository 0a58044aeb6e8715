#include <csignal>

#include "MatchFixture.h"
#include "fight/config/FightingModes.h"
#include "platform/rooms/RoomsClient.h"
#include "shell/config/GameConfig.h"
#include "support/OtherGame.h"
#include "tools/text/DialogueManager.h"

namespace matchmaking {
namespace {

class OnlineFight : private support::SharedServer, public MatchFixture {
protected:
    OnlineFight() : MatchFixture({.serverUrl = server.Url()}) {}

    void SetUp() override {
        other.Do("veteran rival\ntap home.fight\ntap mode.Ranked\nawait student.Marisol\nscenes\n");
        MatchFixture::SetUp();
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

    void ExpectTheSameFightOnBothSides() {
        const std::map<std::string, std::string> opposite = {
            {tools::Text("FightGame.Winner"), tools::Text("FightGame.Loser")},
            {tools::Text("FightGame.Loser"), tools::Text("FightGame.Winner")},
            {tools::Text("FightGame.Draw"), tools::Text("FightGame.Draw")},
        };
        const std::string verdict = support::PlayFight(game);
        EXPECT_FALSE(Match().s_disconnectionAlreadyHandled);
        EXPECT_EQ(other.Answer(game), opposite.at(verdict));
        other.Do("text health\ntext opponentHealth\n");
        EXPECT_EQ(other.Answer(game), game.TextOf("opponentHealth"));
        EXPECT_EQ(other.Answer(game), game.TextOf("health"));
    }

    support::OtherGame other{server.Url()};
};

TEST_F(OnlineFight, TwoGamesMeetAndFightToTheSameResult) {
    other.Do("fight\nwait 1\n");
    ExpectTheSameFightOnBothSides();
}

TEST_F(OnlineFight, AGameThatStallsInMidRoundCatchesUp) {
    other.Do("round\nscenes\nfight\nwait 1\n");
    support::PlayRound(game);
    other.Answer(game);
    other.Signal(SIGSTOP);
    game.Wait(20);
    other.Signal(SIGCONT);
    ExpectTheSameFightOnBothSides();
}

TEST_F(OnlineFight, WhenOneGameIsKilledTheOtherIsToldAndWins) {
    other.Do("round\nscenes\n");
    support::PlayRound(game);
    other.Answer(game);
    other.Kill();
    game.Until([&] { return game.Shows("opponent has left"); }, "the notice");
    game.Tap("ok");
    game.Until([] { return Progress().Medals() > 0; }, "the winner's medals");
}

}  // namespace
}  // namespace matchmaking
