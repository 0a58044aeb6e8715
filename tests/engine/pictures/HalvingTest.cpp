/*
 * Checks how Halve makes a chain of ever smaller images, averaging four pixels into one until a
 * single pixel is left, and which images it leaves alone.
 */
#include <gtest/gtest.h>

#include "engine/pictures/Halving.h"

namespace engine {
namespace {

TEST(Halving, AveragesWhatEachPixelCoversDownToOnePixel) {
    QImage image(5, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(200, 100, 40, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));  // Transparent: it lends its neighbours no colour.
    image.setPixel(0, 1, qRgba(40, 20, 0, 64));
    const auto halvings = Halve(image);
    ASSERT_EQ(halvings.size(), 2u);
    EXPECT_EQ(halvings[0].size(), QSize(2, 1));
    EXPECT_EQ(halvings[1].size(), QSize(1, 1));
    EXPECT_EQ(HalvingSize(image.size(), 2), QSize(1, 1));
    // The sums run over two full pixels, the transparent one and the faint one. The 2 rounds to
    // nearest: alpha is (510 + 64 + 2) / 4 = 144, not 143. Premultiplied colours can be added
    // without weighting by alpha.
    EXPECT_EQ(halvings[0].pixel(0, 0), qRgba((400 + 40 + 2) / 4, (200 + 20 + 2) / 4, (80 + 2) / 4, (510 + 64 + 2) / 4));
    EXPECT_EQ(halvings[0].pixel(1, 0), qRgba(200, 100, 40, 255));

    QImage opaque(4, 4, QImage::Format_RGB32);
    opaque.fill(qRgb(10, 20, 30));
    // An opaque image keeps its format without alpha.
    EXPECT_EQ(Halve(opaque).back().format(), QImage::Format_RGB32);
    EXPECT_EQ(Halve(opaque).back().pixel(0, 0), qRgb(10, 20, 30));

    // Backdrops and single pixels are drawn as they are.
    EXPECT_FALSE(IsHalved({1920, 8}));
    EXPECT_TRUE(Halve(QImage(1920, 8, QImage::Format_RGB32)).empty());
    EXPECT_TRUE(Halve(QImage(1, 1, QImage::Format_RGB32)).empty());
}

}  // namespace
}  // namespace engine
