/*
 * Compares the rectangles a rule yields for given settings and orientations, then the shift that
 * brings a panel inside an area.
 */
#include "tools/safe_area/SafeAreaRule.h"

namespace tools {

TEST(SafeAreaRule, HonoursEachEdgeAsAsked) {
    using enum SafePaddingOption;
    using enum DeviceOrientation;
    const QSizeF screen(2000, 1000);
    // Leaves out 80 on the left, 30 at the top, 20 on the right and nothing at the bottom.
    const QRectF notched(80, 30, 1900, 970);
    const struct {
        SafeAreaSettings settings;
        DeviceOrientation orientation;
        QRectF expected;
    } cases[] = {
        {{}, LandscapeLeft, notched},
        {{Zero, Zero, Zero, Zero}, LandscapeLeft, {0, 0, 2000, 1000}},
        {{SafeBalanced, Zero, Zero, Safe}, LandscapeLeft, {100, 0, 1900, 970}},
        {{Safe, Zero, Safe, Safe, true}, LandscapeRight, {0, 30, 1950, 970}},
        {{Safe, Safe, Safe, Zero, false, true}, Portrait, {80, 0, 1900, 970}},
    };
    for (const auto& [settings, orientation, expected] : cases) {
        SafeAreaRule rule(settings);
        rule.Rotate(orientation);
        EXPECT_EQ(rule.Apply(screen, notched), expected);
    }
}

TEST(SafeAreaRule, MovesAPanelOnlyAsFarAsNeeded) {
    const QRectF area(100, 100, 800, 600);
    EXPECT_EQ(MoveInside({200, 200, 50, 50}, area), QPointF(0, 0));
    // The right edge moves from 930 to 900, the top from 90 to 100.
    EXPECT_EQ(MoveInside({880, 90, 50, 50}, area), QPointF(-30, 10));
    // Wider than the area, so it cannot fit; its left edge is aligned, 50 to 100.
    EXPECT_EQ(MoveInside({50, 200, 1000, 50}, area), QPointF(50, 0));
}

}  // namespace tools
