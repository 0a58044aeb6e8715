/*
 * Checks the sizes at which pictures are decoded, the arithmetic of tinting, and that pictures
 * prepared by PrefetchPicture equal those made on demand. The tests that prefetch state a wish,
 * step a frame and then collect the picture; for tints and roundings they compare it with a
 * detached copy sent through the same functions.
 */
#include <gmock/gmock.h>

#include "engine/widgets/PictureCache.h"
#include "support/Driver.h"

namespace engine {
namespace {

TEST(Pictures, AreDecodedHalvedAsOftenAsStillShowsTheirShare) {
    const support::Driver game{{.start = false}};
    const QString key = "Backdrop.Harbour";
    const QSize whole = PictureSize(key);
    ASSERT_EQ(whole, QSize(1920, 1080));
    // A picture is halved only while it still has the pixels its share needs: 0.51 needs the
    // whole, 0.5 takes one halving, and 0.3 stays at one because a quarter would be too small.
    // Halving stops at a sixteenth, so even 0.001 leaves a width of 120.
    const std::pair<double, QSize> cases[] = {
        {2, whole},       {1, whole},        {0.51, whole},       {0.5, whole / 2},
        {0.3, whole / 2}, {0.25, whole / 4}, {0.001, whole / 16},
    };
    for (const auto& [share, size] : cases) {
        EXPECT_EQ(DecodedPictureSize(key, share), size) << share;
        EXPECT_EQ(DecodedPicture(key, share).size(), size) << share;
    }
    // An unknown name gives a null picture and an empty size.
    EXPECT_TRUE(DecodedPicture("NoSuchPicture", 0.5).isNull());
    EXPECT_TRUE(DecodedPictureSize("NoSuchPicture", 0.5).isEmpty());
}

TEST(Pictures, DecodedOnAnotherThreadAreTheSame) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Lake";
    const QImage here = DecodedPicture(key, 0.4);
    PrefetchPicture(&game, key, 0.2);
    // A wish for a picture that does not exist must not disturb the step or the other wish.
    PrefetchPicture(&here, "NoSuchPicture", 0.2);
    game.Step();
    const QImage there = DecodedPicture(key, 0.2);
    // Half the share, half the sides: 0.4 is served by one halving, 0.2 by two.
    EXPECT_EQ(there.size(), here.size() / 2);
    EXPECT_EQ(there.format(), here.format());
}

TEST(Pictures, AreTintedChannelByChannelAfterGreying) {
    const support::Driver game{{.start = false}};
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    // In this format setPixel and pixel pass the stored value through unconverted, so the numbers
    // below are exactly what the tinting works on.
    image.setPixel(0, 0, qRgba(200, 100, 50, 255));
    image.setPixel(1, 0, qRgba(60, 40, 0, 128));  // Premultiplied.
    const QRgb tint = qRgb(255, 128, 0);
    const QImage tinted = TintedPicture(image, tint, false);
    // Each channel is multiplied by the tint's and divided by 255: green becomes 100 * 128 / 255 =
    // 50, blue 0, and red stays at 200. Alpha is left alone, as the second pixel shows.
    EXPECT_EQ(tinted.pixel(0, 0), qRgba(200, 100 * 128 / 255, 0, 255));
    EXPECT_EQ(tinted.pixel(1, 0) & 0xff000000, 128u << 24);
    // White multiplies by one, so only the greying is seen: qGray gives (200 * 11 + 100 * 16 + 50
    // * 5) / 32 = 126 for all three channels.
    const QImage greyed = TintedPicture(image, qRgb(255, 255, 255), true);
    const int grey = qGray(qRgb(200, 100, 50));
    EXPECT_EQ(greyed.pixel(0, 0), qRgba(grey, grey, grey, 255));
    // An equal cache key: with nothing to change, the same image comes back, not a copy.
    EXPECT_EQ(TintedPicture(image, qRgb(255, 255, 255), false).cacheKey(), image.cacheKey());
}

TEST(Pictures, TintedOnAnotherThreadAreTheSame) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Harbour";
    // One tint only colours, the other only greys, so each of the two steps is compared by itself.
    const Tint tints[] = {{qRgb(90, 200, 255), false}, {qRgb(255, 255, 255), true}};
    PrefetchPicture(&game, key, 0.1, tints[0]);
    PrefetchPicture(&tints, key, 0.1, tints[1]);
    game.Step();
    const QImage decoded = DecodedPicture(key, 0.1);
    const QImage copy = decoded.copy();  // Tinted here, as it is no picture that was decoded.
    for (const Tint& tint : tints) {
        EXPECT_EQ(TintedPicture(decoded, tint.colour, tint.greyed), TintedPicture(copy, tint.colour, tint.greyed));
    }
}

TEST(Pictures, RoundedAndTintedOnAnotherThreadAreTheSame) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Lake";
    const Rounding rounding{{40, 20, 300, 200}, {90, 60}, 12};
    const Tint tint{qRgb(255, 128, 0), false};
    PrefetchPicture(&game, key, 0.2, tint, rounding);
    game.Step();
    const QImage decoded = DecodedPicture(key, 0.2);
    const QImage copy = decoded.copy();  // Rounded and tinted here, as it is no picture that was decoded.
    // The same call for both images, so that a difference can only come from where the work was
    // done.
    const auto round = [&](const QImage& image) {
        return RoundedPicture(image, rounding.source, rounding.size, rounding.radius);
    };
    const QImage rounded = round(decoded);
    EXPECT_EQ(rounded.size(), rounding.size);
    EXPECT_EQ(rounded, round(copy));
    // The tint is applied to the rounded picture, not the other way round.
    EXPECT_EQ(TintedPicture(rounded, tint.colour, tint.greyed), TintedPicture(round(copy), tint.colour, tint.greyed));
}

}  // namespace
}  // namespace engine
