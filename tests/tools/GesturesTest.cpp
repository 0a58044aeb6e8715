/*
 * Puts QML gesture handlers on a stage, acts on them with a simulated finger and compares what
 * they report. The signal handlers append words to the root's heard property; TakeHeard reads and
 * empties it, so each expectation covers just the gesture before it.
 */
#include "ToolsTest.h"

namespace tools {
namespace {

using GesturesTest = ToolsTest;

std::string TakeHeard(QQuickItem* item) {
    const std::string heard = item->property("heard").toString().toStdString();
    item->setProperty("heard", "");
    return heard;
}

TEST_F(GesturesTest, TellsAHoldFromATapAndFromSlidingOff) {
    QQuickItem* screen = game.Show(R"(Item { id: screen; property string heard
        CardHoldInputHandler { objectName: "card"; width: 200; height: 200; holdingTime: 0.5
            onHeld: screen.heard += "hold "; onLetGo: screen.heard += "release "; onClicked: screen.heard += "click " } })");
    game.Tap("card");
    EXPECT_EQ(TakeHeard(screen), "release click ");
    game.Hold("card", 0.7);
    EXPECT_EQ(TakeHeard(screen), "hold release ");
    // The finger leaves the 200 wide card long before 0.5 seconds, so no hold or click follows.
    game.Drag({100, 100}, {900, 100}, 1);
    EXPECT_EQ(TakeHeard(screen), "release release ");
}

TEST_F(GesturesTest, ASwipeIsQuickEndsOutsideAndGoesAnAcceptedWay) {
    QQuickItem* screen = game.Show(R"(Item { id: screen; property string heard
        SwipeHandler { x: 400; y: 400; width: 200; height: 200; acceptedDirections: [SwipeHandler.Up]
            onSwiped: screen.heard += "swipe" } })");
    const struct {
        QPointF to;
        double seconds;
        const char* heard;
    } cases[] = {
        {{500, 200}, 0.2, "swipe"}, {{500, 200}, 0.8, ""}, {{500, 420}, 0.2, ""},
        {{500, 800}, 0.2, ""},      {{700, 300}, 0.2, ""},
    };
    // Only the first case passes: the others are too slow, end inside the area, go down, or go
    // diagonally by 200 each way.
    for (const auto& [to, seconds, heard] : cases) {
        game.Drag({500, 500}, to, seconds);
        EXPECT_EQ(TakeHeard(screen), heard) << to.x() << "," << to.y();
    }
}

}  // namespace
}  // namespace tools
