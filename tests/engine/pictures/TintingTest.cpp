/*
 * Checks that tinting multiplies the colour channels, greys them first when asked to, and treats
 * opaque and premultiplied pictures alike.
 */
#include <gtest/gtest.h>

#include "engine/pictures/Tinting.h"

namespace engine {
namespace {

TEST(Tinting, ScalesEachChannelByTheTintsAfterGreying) {
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(200, 100, 50, 255));
    image.setPixel(1, 0, qRgba(60, 40, 0, 128));  // Premultiplied.
    const Tint tint{qRgb(255, 128, 0), false};
    const QImage tinted = Tinted(image, tint);
    // Whole-number arithmetic: green becomes 100 * 128 / 255 = 50.
    EXPECT_EQ(tinted.pixel(0, 0), qRgba(200, 100 * 128 / 255, 0, 255));
    // The tint leaves the alpha of 128 as it was.
    EXPECT_EQ(tinted.pixel(1, 0) & 0xff000000, 128u << 24);
    const Tint grey{qRgb(255, 255, 255), true};
    const QImage greyed = Tinted(image, grey);
    // White changes nothing, so the grey level shows alone: (200 * 11 + 100 * 16 + 50 * 5) / 32 =
    // 126.
    const int level = qGray(qRgb(200, 100, 50));
    EXPECT_EQ(greyed.pixel(0, 0), qRgba(level, level, level, 255));
    // An opaque picture is tinted as if it were premultiplied.
    const QImage opaque = image.copy(0, 0, 1, 1).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Tinted(opaque, tint).pixel(0, 0), tinted.pixel(0, 0));
    EXPECT_EQ(Tinted(opaque, grey).pixel(0, 0), greyed.pixel(0, 0));
}

}  // namespace
}  // namespace engine
