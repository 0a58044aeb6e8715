/*
 * Lets the monkey play a new and a rich account for a number of actions scaled by the soak length;
 * anything thrown fails the test along with its seed and trail.
 */
#include <gtest/gtest.h>

#include "journeys/random/Monkey.h"
#include "journeys/random/Pest.h"
#include "journeys/random/RichVeteran.h"
#include "journeys/random/Soak.h"
#include "support/Veteran.h"

namespace journeys {
namespace {

class RandomPlay : public testing::Test {
protected:
    void Play(int actions, const std::function<void()>& meanwhile = {}) {
        try {
            for (int action = 0; action < actions * soak.length; ++action) {
                monkey.Act();
                if (meanwhile) meanwhile();
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\nSeed " << soak.seed << ", after:\n" << monkey.Trail();
        }
        fmt::print("{}\n", monkey.Summary());
    }

    // The order matters: the game takes its seed from the soak, and the monkey refers to the game.
    Soak soak;
    support::Driver game{{.seed = soak.seed * 1000}};
    Monkey monkey{game, soak.seed};
};

TEST_F(RandomPlay, ANewPlayerBreaksNothing) {
    support::PassFirstScreens(game);  // A random birthday would mostly be a child's, which ends the game by design.
    Play(1000);
}

TEST_F(RandomPlay, ARichVeteranBreaksNothing) {
    StartAsRichVeteran(game);
    Pest pest(soak.seed);
    monkey.restart = [&](double secondsAway) {
        // The pest goes first, since its session depends on the server that ends with the game.
        pest.Leave();
        game.Restart(secondsAway);
    };
    Play(1000, [&] { pest.MaybeAct(); });
}

}  // namespace
}  // namespace journeys
