/*
 * Shows small QML scenes in the game and checks where the followers and safe-area items put
 * things. Positions are read after the game has been stepped, since the followers act as it runs.
 */
#include "ToolsTest.h"
#include "engine/core/Runtime.h"

namespace tools {
namespace {

using FollowersTest = ToolsTest;

TEST_F(FollowersTest, ACopyFliesBetweenTwoPointsAndIsDestroyed) {
    game.Show(R"(Item {
        PathPoint { id: from; x: 100; y: 100 }
        PathPoint { id: to; x: 900; y: 100 }
        GameObjectPathFollower { id: flight; origin: from; duration: 1
            object: Component { Item { objectName: "coin"; width: 10; height: 10 } } }
        OnStart { onStarted: flight.ToTarget(to) } })");
    game.Wait(0.9);
    // At an even speed the coin would be at 100 + 0.9 * 800 = 820, outside the tolerance, so the
    // flight must run ahead of that near its end.
    EXPECT_NEAR(engine::CentreOf(support::VisibleItems("coin").at(0)).x(), 900, 30);
    // Brings the time to 1.2, past the duration of 1, when the copy must be gone.
    game.Wait(0.3);
    EXPECT_FALSE(game.IsShown("coin"));
}

TEST_F(FollowersTest, ANodeFollowsOnlyTheChosenAxes) {
    const QQuickItem* scene = game.Show(R"(Item { property alias place: shadow.position
        PaintedModel { y: 50
            PaintedModel { id: shadow; x: 7 }
            PaintedModel { objectName: "fighter"; x: 1; y: 2; z: 3 } }
        ObjectFollower { node: shadow; targetPath: "fighter"; followY: true } })");
    game.Step(2);
    // Only y is taken from the fighter; x stays 7 and z stays 0. The parent's y of 50 is shared by
    // both nodes and does not show in the local position.
    EXPECT_EQ(scene->property("place"), QVector3D(7, 2, 0));
}

TEST_F(FollowersTest, SafeAreaPanelsFollowTheWindow) {
    game.Show(R"(Item {
        CanvasSafeArea { objectName: "stretched" }
        CanvasSafeArea { objectName: "moved"; safeAreaAction: CanvasSafeArea.Position
            x: 1900; y: -30; width: 100; height: 100 } })");
    const QQuickItem* moved = support::VisibleItems("moved").at(0);
    // The right edge would be at 1900 + 100 = 2000, so the panel moves left by 80 to fit into
    // 1920, and down from -30 to 0.
    EXPECT_EQ(moved->position(), QPointF(1820, 0));

    engine::Runtime::Current().Window().resize(2520, 1080);
    game.Step(3);
    EXPECT_EQ(support::VisibleItems("stretched").at(0)->width(), 2520);
    // The wider window has room for the panel where it was first placed, so it returns to 1900
    // rather than staying at 1820.
    EXPECT_EQ(moved->position(), QPointF(1900, 0));
}

TEST_F(FollowersTest, ACameraCoversTheSafeAreaFromWhereverItsParentIs) {
    game.Show(R"(Item { x: 100; y: 50
        Item { id: view; objectName: "view" }
        CameraSafeArea { camera: view } })");
    const QQuickItem* view = support::VisibleItems("view").at(0);
    // The parent stands at (100, 50), so the view has to sit at (-100, -50) within it to cover the
    // window.
    EXPECT_EQ(view->mapRectToScene(view->boundingRect()), QRectF(0, 0, 1920, 1080));
}

}  // namespace
}  // namespace tools
