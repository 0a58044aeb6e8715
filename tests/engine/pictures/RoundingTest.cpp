/*
 * Checks that scaling and rounding a one-pixel picture gives the same image as a larger picture
 * filled with that colour.
 */
#include <gtest/gtest.h>

#include "engine/pictures/Rounding.h"

namespace engine {
namespace {

TEST(Rounding, FromOnePixelIsAsFromManyOfItsColour) {
    for (const QRgb colour : {qRgb(255, 255, 255), qRgb(200, 60, 10)}) {
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(colour);
        QImage many(6, 4, QImage::Format_RGB32);
        many.fill(colour);
        const QImage rounded = Rounded(one, {{0, 0, 1, 1}, {184, 52}, 24});
        EXPECT_EQ(rounded, Rounded(many, {many.rect(), {184, 52}, 24}));
        EXPECT_EQ(rounded.size(), QSize(184, 52));
        // The centre must keep the exact colour, while the corner is cut away to full
        // transparency.
        EXPECT_EQ(rounded.pixel(92, 26), colour);
        EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0);
    }
}

}  // namespace
}  // namespace engine
