/*
 * Checks the camera's limits, glides and loss of focus on a bare rig, with no scene around it.
 * Each test makes a fresh rig, sets the screen and the headroom, and then moves it by calls. The
 * last test runs a camera item along a path under a driver that does not start the game.
 */
#include <gtest/gtest.h>

#include "building/camera/CameraRig.h"
#include "building/camera/InputMapCamera.h"
#include "support/Driver.h"

namespace building {
namespace {

// The pivot may range over x from -10 to 10 and y from 1 to 4, and the depth from -12, far away,
// to -2, close up.
CameraRig MakeRig() {
    return CameraRig({.buildingFocus = {0, 3, 0}, .zoomBoundaries = {-12, -2}, .playArea = {-10, 1, 10, 4}});
}

// Plays the glide in frames of a sixtieth of a second. It returns only once the rig reports that
// it has arrived.
void FinishGlide(CameraRig& rig) {
    while (rig.IsMovingToTarget()) rig.Glide(1.0F / 60);
}

TEST(CameraRig, PansWithinAnAreaThatFollowsTheScreenTheZoomAndTheFloors) {
    const struct {
        float aspect, zoom, headroom;
        QVector3D corner;
    } cases[] = {
        {1.77F, -100, 0, {10, 4, 0}},
        {1.77F, 100, 3.5F, {10.1F, 7.5F, 0}},
        {4.0F / 3, -100, 0, {13.275F, 4, 0}},
    };
    for (const auto& [aspect, zoom, headroom, corner] : cases) {
        CameraRig rig = MakeRig();
        rig.SetAspectRatio(aspect);
        rig.SetVerticalOffset(headroom);
        // Zoom comes before the pan because the area depends on the depth. Both overshoot on
        // purpose and are held at the limit: headroom of 3.5 lifts the top from 4 to 7.5.
        rig.Zoom(zoom);
        rig.Pan({100, 100});
        EXPECT_LT(rig.Pivot().distanceToPoint(corner), 0.001) << aspect << " " << zoom;
        EXPECT_EQ(rig.Depth(), zoom > 0 ? -2 : -12);
    }
}

TEST(CameraRig, TakesInTheAddedFloorsFromTheOverviewBeyondTheFarthestZoomIfNeedBe) {
    const struct {
        float aspect, headroom, height, depth;
    } cases[] = {
        {1.77F, 0, 3, -10},
        {1.77F, 2, 3.88F, -10},             // The bare building's overview has room to spare.
        {1.77F, 10.5F, 7.62F, -28.87F},     // Three floors and the one being built: farther than a pinch may go.
        {4.0F / 3, 10.5F, 7.62F, -18.78F},  // A taller screen holds more of it.
    };
    // The expected height is the focus plus 0.44 of the headroom: 3 + 0.44 * 2 = 3.88, and 3 +
    // 0.44 * 10.5 = 7.62.
    for (const auto& [aspect, headroom, height, depth] : cases) {
        CameraRig rig = MakeRig();
        rig.SetAspectRatio(aspect);
        rig.SetVerticalOffset(headroom);
        FinishGlide(rig);
        // A glide ends a little short of its target.
        EXPECT_NEAR(rig.Pivot().y(), height, 0.33) << headroom;
        EXPECT_NEAR(rig.Depth(), depth, 0.3) << headroom;
        // The view then stays where it is, and pinches out no farther.
        const float overview = rig.Depth();
        // A pan by nothing must not pull a depth such as -28.87 back to the limit of -12.
        rig.Pan({0, 0});
        EXPECT_EQ(rig.Depth(), overview);
        rig.Zoom(-100);
        EXPECT_NEAR(rig.Depth(), std::min(overview, -12.0F), 0.3) << headroom;
    }
}

TEST(CameraRig, GivesARoomUpWhenPannedOrZoomedAway) {
    CameraRig rig = MakeRig();
    rig.TargetRoom({8, 3, 5});
    FinishGlide(rig);
    // The room's z of 5 does not reach the pivot, which stays in the plane of z 0.
    EXPECT_LT(rig.Pivot().distanceToPoint({8, 3, 0}), 0.32);
    EXPECT_NEAR(rig.Depth(), -2, 0.4);
    EXPECT_FALSE(rig.HasPannedOffFocus() || rig.HasZoomedOffFocus());

    rig.Pan({0, -0.7F});
    EXPECT_TRUE(rig.HasPannedOffFocus());
    rig.Zoom(-9.1F);
    EXPECT_TRUE(rig.HasZoomedOffFocus());
    rig.DisableFocus();
    EXPECT_FALSE(rig.HasPannedOffFocus() || rig.HasZoomedOffFocus());
}

TEST(InputMapCamera, MovesAlongItsPathAtASpeedAndIsThenFreeAgain) {
    support::Driver driver({.start = false});
    auto* camera = qobject_cast<InputMapCamera*>(driver.Show(R"(InputMapCamera {
        posLimit: 60
        cameraSystem: Item {}
        movementBezier: Path { PathLine { x: 600 } }
    })"));
    driver.Step();
    // Position 30 of 60 is half of the 600 long path, hence x 300. At a speed of 10 it takes 3
    // seconds, so the mode is checked shortly before and after.
    camera->MoveCameraTowardsPosition(30, 10);
    driver.Wait(2.8);
    EXPECT_EQ(camera->Mode(), InputMapCamera::CameraMode::eAutomatic);
    driver.Wait(0.4);
    EXPECT_EQ(camera->Mode(), InputMapCamera::CameraMode::eNormal);
    EXPECT_NEAR(camera->property("cameraSystem").value<QQuickItem*>()->x(), 300, 1);
}

}  // namespace
}  // namespace building
