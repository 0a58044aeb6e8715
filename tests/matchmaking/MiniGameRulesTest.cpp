/*
 * Checks the rules of the mini-game's steps on plain values, without starting the game.
 */
#include <gtest/gtest.h>

#include "matchmaking/minigame/QTERules.h"
#include "matchmaking/qte/PathTrace.h"

namespace matchmaking {
namespace {

// The path runs along three sides of a square. The point (200, 200) is 200 away from each side,
// well off the path, so that trace strays. The end point lies on the path, so jumping there does
// not stray, but it does not finish either, because the waypoints between were skipped.
TEST(PathTrace, JudgesAFingerFrameByFrame) {
    using enum PathTrace::State;
    const std::optional<QPointF> lifted;
    const QPointF start(0, 0), bend(400, 0), top(400, 400), end(0, 400);
    const struct {
        const char* finger;
        std::vector<std::optional<QPointF>> frames;
        PathTrace::State state;
    } cases[] = {
        {"passes every waypoint", {lifted, start, bend, top, end}, Done},
        {"presses beside the start", {bend, top, end, lifted}, Waiting},
        {"strays", {start, QPointF(200, 200), bend, top, end}, Strayed},
        {"lifts before the end", {start, bend, top, lifted, end}, Released},
        {"jumps to the end", {start, end}, Tracing},
    };
    for (const auto& [finger, frames, state] : cases) {
        PathTrace trace({start, bend, top, end}, QRectF(-50, -50, 100, 100), QRectF(-50, 350, 100, 100), 80);
        for (const auto& frame : frames) {
            trace.Follow(frame);
        }
        EXPECT_EQ(trace.Current(), state) << finger;
    }
}

TEST(QTECurve, MovesAtASteadySpeedHoweverTheWaypointsAreSpaced) {
    const QTECurve curve({{0, 0}, {300, 0}, {1000, 0}});
    // Half of the length of 1000 is 500, although the middle waypoint sits at 300.
    EXPECT_NEAR(curve.At(0.5).x(), 500, 0.01);
    // A position past the end stays on the last waypoint.
    EXPECT_EQ(curve.At(2), QPointF(1000, 0));
}

TEST(QTEScore, TheLastTryLosesAndAnyOutcomeOfTheLastStepWins) {
    // The copies let a last step be tried without spending a try of score itself. With two tries
    // left, a wrong last step still wins; with one left it loses.
    QTEScore score{.triesLeft = 3};
    EXPECT_EQ(score.Count(false, false), std::nullopt);
    EXPECT_EQ(QTEScore(score).Count(false, true), true);
    EXPECT_EQ(score.Count(false, false), std::nullopt);
    EXPECT_EQ(QTEScore(score).Count(true, true), true);
    EXPECT_EQ(score.Count(false, true), false);
}

TEST(QTESpeed, GrowsWithTheShareOfGamesWon) {
    // Both calls have the ratio 3/4 but expect different speeds, so the size of the numbers
    // matters as well.
    EXPECT_FLOAT_EQ(QTESpeed(3, 4, 1), 1.3f);
    EXPECT_FLOAT_EQ(QTESpeed(30, 40, 1), 1.75f);
}

}  // namespace
}  // namespace matchmaking
