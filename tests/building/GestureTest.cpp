/*
 * Feeds hand-made touches to the gesture recognizer frame by frame and compares the events that
 * come out, with their order. The fixture keeps its own clock, so durations are exact and nothing
 * really waits. Taps, presses and releases are noted in one list and swipes in another, and tests
 * empty a list between rounds by exchanging it for a new one.
 */
#include <gmock/gmock.h>

#include "building/input/GestureRecognizer.h"

namespace building {
namespace {

using enum engine::TouchPhase;
using testing::ElementsAre;

class Gestures : public testing::Test {
protected:
    Gestures() {
        recognizer.onTapEvent.Subscribe(&owner, [this](QPointF) { heard.emplace_back("tap"); });
        recognizer.onPressEvent.Subscribe(&owner, [this](QPointF) { heard.emplace_back("press"); });
        recognizer.onPressingEvent.Subscribe(&owner, [this](QPointF) { heard.emplace_back("pressing"); });
        recognizer.onReleaseEvent.Subscribe(&owner, [this] { heard.emplace_back("release"); });
    }

    void ListenToSwipes(bool handles) {
        for (auto [event, name] : {std::pair{&recognizer.onSwipeEventLeft, "left"},
                                   {&recognizer.onSwipeEventRight, "right"},
                                   {&recognizer.onSwipeEventUp, "up"},
                                   {&recognizer.onSwipeEventDown, "down"}}) {
            // The answer and the name are captured by value because the listeners outlive this
            // call. What they write to handled tells the recognizer whether the swipe was used.
            event->Subscribe(&owner, [this, handles, name = name](bool& handled) {
                swipes.emplace_back(name);
                handled = handles;
            });
        }
    }

    void Frame(std::vector<engine::Touch> fingers, float seconds = 0.02F) {
        // The clock moves first, so the recognizer sees the time at the end of the frame together
        // with the frame's length.
        now += seconds;
        recognizer.Process(fingers, seconds, now);
    }
    void Finger(engine::TouchPhase phase, QPointF at, float seconds = 0.02F) { Frame({{0, phase, at}}, seconds); }

    // Stands ahead of the recognizer so that it is destroyed after it.
    QObject owner;
    GestureRecognizer recognizer;
    std::vector<std::string> heard;
    std::vector<std::string> swipes;
    double now = 0;
};

TEST_F(Gestures, ATouchBecomesADragByDistanceOrByTime) {
    Finger(Began, {0, 0});
    Finger(Moved, {14, 0});
    Finger(Moved, {15, 0});
    Finger(Ended, {15, 0});
    // Fifteen pixels are still no drag, which shows in the absence of "pressing". The tap event is
    // heard in both kinds of touch.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("tap", "press", "release"));

    // Either limit is enough alone: 16 pixels within a short frame, or 0.3 seconds without moving
    // at all.
    for (const auto& [to, seconds] : {std::pair{QPointF(16, 0), 0.02F}, {QPointF(0, 0), 0.3F}}) {
        Finger(Began, {0, 0});
        Finger(Moved, to, seconds);
        Finger(Stationary, to);
        Finger(Ended, to);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("tap", "press", "pressing", "release"));
    }
}

TEST_F(Gestures, SwipesNeedTheirDistanceOrHalfOfItAtTheLift) {
    ListenToSwipes(true);
    // A swipe of 22 pixels to the side counts at the lift and one of 20 does not, while 16 are
    // enough downwards. Screen y grows downwards, so -30 is up, and on the even diagonal the
    // vertical direction wins.
    const struct {
        QPointF to;
        double pause;
        std::vector<std::string> expected;
    } cases[] = {
        {{-43, 0}, 0, {"left"}}, {{22, 0}, 0, {"right"}}, {{20, 0}, 0, {}}, {{30, -30}, 0, {"up"}},
        {{0, 16}, 0, {"down"}},  {{22, 0}, 0.7, {}},  // A restarted window gets no second chance at the lift.
    };
    for (const auto& [to, pause, expected] : cases) {
        Finger(Began, {0, 0});
        Finger(Moved, to);
        // Only the clock jumps, not the length of a frame, so the swipe's window runs out between
        // two touches.
        now += pause;
        Finger(Stationary, to);
        Finger(Ended, to);
        EXPECT_EQ(std::exchange(swipes, {}), expected) << to.x() << ", " << to.y();
    }
}

TEST_F(Gestures, AHandledSwipeReleasesAtOnceAndIsTheTouchsLast) {
    ListenToSwipes(true);
    Finger(Began, {0, 0});
    for (const int x : {50, 100, 200}) Finger(Moved, QPointF(x, 0));
    Finger(Ended, {200, 0});
    EXPECT_THAT(swipes, ElementsAre("right"));
    // The first release comes from the handled swipe and the last from the lift. The finger moves
    // on to 100 and 200 in between without a second swipe.
    EXPECT_THAT(heard, ElementsAre("tap", "press", "pressing", "release", "pressing", "release"));
}

TEST_F(Gestures, APinchZoomsWhileBothFingersMoveAndItsLastFingerDoesNothing) {
    std::vector<float> zooms;
    int releases = 0;
    recognizer.onZoom.Subscribe(&owner, [&](float diff, QPointF, QPointF) { zooms.push_back(diff); });
    recognizer.onZoomRelease.Subscribe(&owner, [&](QPointF, QPointF) { ++releases; });

    Frame({{0, Moved, {10, 0}, {10, 0}, 0.02F}, {1, Stationary, {100, 0}}});
    // The fingers were 90 apart, at 10 and 100, and are now 75 apart, at 20 and 95. Closing in by
    // 15 gives a positive 15. The frame before gave nothing, as one finger stood still.
    Frame({{0, Moved, {20, 0}, {10, 0}, 0.02F}, {1, Moved, {95, 0}, {-5, 0}, 0.02F}});
    Frame({{0, Stationary, {20, 0}}, {1, Ended, {95, 0}}});
    EXPECT_THAT(zooms, ElementsAre(15));
    EXPECT_EQ(releases, 1);

    // The remaining finger travels far enough for a drag, yet no tap, press or release may be
    // heard from it. The pinch is over once it is gone too.
    Finger(Moved, {300, 0});
    Finger(Ended, {300, 0});
    Frame({});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(releases, 2);
    EXPECT_FALSE(recognizer.IsZooming());
}

}  // namespace
}  // namespace building
