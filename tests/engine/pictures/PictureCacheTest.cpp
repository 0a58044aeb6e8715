/*
 * Checks the picture cache by what it hands out: sizes, pixels, and whether a picture was made
 * ahead or on the spot. Tests wish for pictures with PrefetchPicture, hold the wishes it returns,
 * step a frame and collect the results on their own thread. A QImage made later has a higher cache
 * key, so a marker image made in mid-test separates older pictures from newer ones. Where pixels
 * are compared, a detached copy, which has a key of its own, is worked on afresh as the reference.
 */
#include <QImageReader>
#include <array>
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/pictures/PictureCache.h"
#include "support/Driver.h"

namespace engine {
namespace {

TEST(Pictures, AreDecodedHalvedAsOftenAsStillShowsTheirShare) {
    const support::Driver game{{.start = false}};
    const QString key = "staff_image_large_Brannoch";
    const QSize whole = PictureSize(key);
    ASSERT_EQ(whole, QSize(768, 1024));
    // A size is halved only while it still covers the share: 0.51 needs the whole, 0.3 is served
    // by a half because a quarter would fall short. The smallest is a sixteenth, here 48 by 64.
    const std::pair<double, QSize> cases[] = {
        {2, whole},       {1, whole},        {0.51, whole},       {0.5, whole / 2},
        {0.3, whole / 2}, {0.25, whole / 4}, {0.001, whole / 16},
    };
    for (const auto& [share, size] : cases) {
        EXPECT_EQ(DecodedPictureSize(key, share), size) << share;
        EXPECT_EQ(DecodedPicture(key, share).size(), size) << share;
    }
    EXPECT_TRUE(DecodedPicture("NoSuchPicture", 0.5).isNull());
    EXPECT_TRUE(DecodedPictureSize("NoSuchPicture", 0.5).isEmpty());
}

TEST(Pictures, DrawnWithoutHalvingsAreDecodedNoLargerThanTheyShow) {
    const support::Driver game{{.start = false}};
    const QString key = "Backdrop.Harbour";
    const QSize whole = PictureSize(key);
    ASSERT_EQ(whole, QSize(1920, 1080));
    // Guards the premise: a picture of this size gets no halvings, so the sizes below follow
    // another rule than those of the portrait above.
    ASSERT_FALSE(IsHalved(whole));
    // Between a half and the whole the size follows the share itself, rounded up: 1920 * 0.51 =
    // 979.2 gives 980 and 1080 * 0.51 = 550.8 gives 551. A share of 0.3 still gets the half.
    const std::pair<double, QSize> cases[] = {
        {2, whole}, {1, whole}, {2.0 / 3, {1280, 720}}, {0.51, {980, 551}}, {0.5, whole / 2}, {0.3, whole / 2},
    };
    for (const auto& [share, size] : cases) {
        EXPECT_EQ(DecodedPictureSize(key, share), size) << share;
        EXPECT_EQ(DecodedPicture(key, share).size(), size) << share;
    }
}

TEST(Pictures, AreDecodedPixelForPixelAsTheImageReaderReadsThem) {
    const support::Driver game{{.start = false}};
    // Large and small, opaque and not, whole and scaled: the large are decoded by two threads.
    const std::pair<QString, double> cases[] = {
        {"Backdrop.Study", 1},
        {"Backdrop.Study", 2.0 / 3},
        {"staff_image_large_Brannoch", 1},
        {"staff_image_large_Brannoch", 0.5},
        {"Card.Jab", 0.5},
        {"Icon.close", 1},
    };
    for (const auto& [key, share] : cases) {
        QImageReader reader(QString::fromStdString(*Assets::FileOf(AssetKind::Picture, key.toStdString())));
        // The reader scales to the very size the cache chose, so only the decoding is compared,
        // not the choice of size.
        reader.setScaledSize(DecodedPictureSize(key, share));
        QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << key.toStdString();
        // Images of different formats never compare as equal, so the reader's is first brought to
        // the format expected of the cache, which depends on whether it has an alpha channel.
        read.convertTo(read.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        EXPECT_TRUE(DecodedPicture(key, share) == read) << key.toStdString() << " at " << share;
    }
}

TEST(Pictures, WishedForSmallerThanOneKeptAreMadeFromItsHalvingsWithoutDecoding) {
    support::Driver game{{.start = false}};
    const QString key = "Card.Jab";
    const QImage whole = DecodedPicture(key, 1);
    const std::vector<QImage> levels = Halvings(whole);
    // At least two levels are needed, as the second, a quarter of the whole, is read below.
    ASSERT_GE(levels.size(), 2u);
    const PictureWish wishes[] = {PrefetchPicture(key, 0.25), PrefetchPicture("staff_image_large_Brannoch", 0.25)};
    game.Step();
    const QImage quarter = DecodedPicture(key, 0.25);
    EXPECT_EQ(quarter.size(), whole.size() / 4);
    // The same address, not just equal pixels: the quarter is the halving that already existed,
    // which proves that nothing was decoded or copied for it.
    EXPECT_EQ(quarter.constBits(), levels[1].constBits());
    // Of a picture that is not kept larger, the file is decoded at that size.
    EXPECT_EQ(DecodedPicture("staff_image_large_Brannoch", 0.25).size(), QSize(192, 256));
}

TEST(Pictures, DecodedOnAnotherThreadAreTheSame) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Lake";
    const QImage here = DecodedPicture(key, 0.4);
    // The wishes are kept in a variable because they count only as long as they are held. The one
    // for an unknown name must do no harm.
    const PictureWish wishes[] = {PrefetchPicture(key, 0.2), PrefetchPicture("NoSuchPicture", 0.2)};
    game.Step();
    const QImage there = DecodedPicture(key, 0.2);
    EXPECT_EQ(there.size(), here.size() / 2);
    EXPECT_EQ(there.format(), here.format());
}

TEST(Pictures, DecodedAheadForAnItemThatWasHiddenStillShowWhenItIs) {
    support::Driver game{{.start = false}};
    const QString key = "Icon.close";
    const Tint tint{qRgb(90, 200, 255), false};
    // Held to the end of the test, the wish keeps both the picture and its tint wanted through the
    // frames in which nothing collects them.
    const PictureWish wish = PrefetchPicture(key, 1, tint);
    game.Step();
    // Decoded; then nobody asks for it while it is wanted.
    AwaitPictureDecoders();
    game.Step(3);
    // Anything that is decoded from here on is newer than this.
    const QImage newest(1, 1, QImage::Format_RGB32);
    const QImage decoded = DecodedPicture(key, 1);
    // A lower key than the marker's: the picture existed before it and is not decoded on this
    // call. The next line asks the same of the tint.
    EXPECT_LT(decoded.cacheKey(), newest.cacheKey());
    EXPECT_LT(TintedPicture(decoded, tint.colour, tint.greyed).cacheKey(), newest.cacheKey());
}

TEST(Pictures, WishedForAndLeftBeforeAThreadCameToThemAreNotDecoded) {
    support::Driver game{{.start = false}};
    // More than the threads come to before the wishes go.
    const std::array keys = {"Backdrop.Arena",  "Backdrop.Foundry",  "Backdrop.Harbour", "Backdrop.Lake",
                             "Backdrop.Market", "Backdrop.Rooftops", "Backdrop.Study"};
    const Tint tint{qRgb(255, 0, 0), false};
    std::vector<PictureWish> wishes;
    for (const char* key : keys) wishes.push_back(PrefetchPicture(key, 1, tint));
    // Dropping the wishes withdraws them before a frame has passed.
    wishes.clear();
    game.Step();
    AwaitPictureDecoders();
    game.Step(3);
    // Anything that is decoded from here on is newer than this.
    const QImage newest(1, 1, QImage::Format_RGB32);
    // The last picture wished for is the one the threads would come to last. A higher key than the
    // marker's means that it is decoded only by this call.
    EXPECT_GT(DecodedPicture(keys.back(), 1).cacheKey(), newest.cacheKey()) << "decoded though unwanted";
    // Those not decoded are decoded when they are asked for, and those that were are kept.
    for (const char* key : keys) {
        const QImage decoded = DecodedPicture(key, 1);
        ASSERT_EQ(decoded.size(), PictureSize(key)) << key;
        // A pure red tint multiplies green and blue by zero, so the mask over those two channels
        // must give 0 whatever the picture shows.
        EXPECT_EQ(TintedPicture(decoded, tint.colour, tint.greyed).pixel(0, 0) & 0x00ffff, 0u) << key;
    }
}

/// A new screen's other pictures, more than the room holds.
void FillTheRoom() {
    for (const char* other : {"Backdrop.Arena", "Backdrop.Foundry", "Backdrop.Harbour", "Backdrop.Lake",
                              "Backdrop.Market", "Backdrop.Rooftops"}) {
        // Each picture is let go at once, so it can stay only in the cache's own room, where it
        // presses on what was there before.
        ASSERT_FALSE(DecodedPicture(other, 1).isNull());
    }
}

TEST(Pictures, KeptAndWishedForStayUntilCollectedWhateverComesMeanwhile) {
    support::Driver game{{.start = false}};
    const QString key = "Icon.close";
    const Tint tint{qRgb(90, 200, 255), false};
    const QImage kept = DecodedPicture(key, 1);
    const QImage tinted = TintedPicture(kept, tint.colour, tint.greyed);
    const qint64 halved = Halvings(tinted).front().cacheKey();
    // The wish is made after the picture, its tint and the halvings exist, and before the room is
    // overfilled: it has to hold on to what is already kept.
    const PictureWish wish = PrefetchPicture(key, 1, tint);
    FillTheRoom();
    const QImage collected = DecodedPicture(key, 1);
    // The three keys are compared one after the other, for the picture, its tint and the tint's
    // halvings, so it shows which of them was made again.
    EXPECT_EQ(collected.cacheKey(), kept.cacheKey());
    const QImage shown = TintedPicture(collected, tint.colour, tint.greyed);
    EXPECT_EQ(shown.cacheKey(), tinted.cacheKey());
    EXPECT_EQ(Halvings(shown).front().cacheKey(), halved);
}

TEST(Pictures, DecodedForSeveralItemsStayForTheLastOfThemWhateverComesMeanwhile) {
    support::Driver game{{.start = false}};
    const QString key = "Icon.close";
    const Tint tints[] = {{qRgb(90, 200, 255), false}, {qRgb(255, 128, 0), true}};
    // Two wishes for one picture that differ only in the tint, as from two items that show the
    // same icon in different colours.
    const PictureWish wishes[] = {PrefetchPicture(key, 1, tints[0]), PrefetchPicture(key, 1, tints[1])};
    game.Step();
    AwaitPictureDecoders();
    // Anything that is made from here on is newer than this.
    const QImage newest(1, 1, QImage::Format_RGB32);
    const QImage first = DecodedPicture(key, 1);
    EXPECT_LT(TintedPicture(first, tints[0].colour, tints[0].greyed).cacheKey(), newest.cacheKey());
    // The first tint has been collected by now, the second has not. Collecting for one wish must
    // not release what the other still waits for, even when the room overflows.
    FillTheRoom();
    const QImage second = DecodedPicture(key, 1);
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
    const QImage shown = TintedPicture(second, tints[1].colour, tints[1].greyed);
    EXPECT_LT(shown.cacheKey(), newest.cacheKey()) << "tinted again on this thread";
    // The halvings of the tinted picture were made ahead as well, not only the tint.
    EXPECT_LT(Halvings(shown).front().cacheKey(), newest.cacheKey());
}

TEST(Pictures, TintedOnAnotherThreadAreTheSame) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Harbour";
    // The first tint only colours and the second only greys, so each step is compared by itself.
    const Tint tints[] = {{qRgb(90, 200, 255), false}, {qRgb(255, 255, 255), true}};
    const PictureWish wishes[] = {PrefetchPicture(key, 0.1, tints[0]), PrefetchPicture(key, 0.1, tints[1])};
    game.Step();
    const QImage decoded = DecodedPicture(key, 0.1);
    const QImage copy = decoded.copy();  // Tinted here, as it is no picture that was decoded.
    for (const Tint& tint : tints) {
        // Compares pixels, not keys: both ways must give the same result, whichever thread did the
        // work.
        EXPECT_EQ(TintedPicture(decoded, tint.colour, tint.greyed), TintedPicture(copy, tint.colour, tint.greyed));
    }
    // A white tint that does not grey changes nothing, and makes nothing.
    EXPECT_EQ(TintedPicture(decoded, qRgb(255, 255, 255), false).cacheKey(), decoded.cacheKey());
}

TEST(Pictures, KeptAreTintedOnAnotherThreadAsHere) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Lake";
    // Decoded before the wishes, so that only the tint is left to be made for them. The equal key
    // below shows that the picture was not decoded a second time.
    const QImage kept = DecodedPicture(key, 0.2);
    const Tint tint{qRgb(90, 200, 255), true};
    // The same wish twice, to see that a duplicate leaves the result unchanged.
    const PictureWish wishes[] = {PrefetchPicture(key, 0.2, tint), PrefetchPicture(key, 0.2, tint)};
    game.Step();
    const QImage decoded = DecodedPicture(key, 0.2);
    EXPECT_EQ(decoded.cacheKey(), kept.cacheKey());
    EXPECT_EQ(TintedPicture(decoded, tint.colour, tint.greyed), TintedPicture(kept.copy(), tint.colour, tint.greyed));
}

TEST(Pictures, HalvedOnAnotherThreadAreTheSame) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Lake";
    const Tint tint{qRgb(90, 200, 255), false};
    // One wish without a tint and one with it, since the plain picture and the tinted one each
    // have halvings of their own.
    const PictureWish wishes[] = {PrefetchPicture(key, 0.1), PrefetchPicture(key, 0.1, tint)};
    game.Step();
    const QImage decoded = DecodedPicture(key, 0.1);
    for (const QImage& made : {decoded, TintedPicture(decoded, tint.colour, tint.greyed)}) {
        const auto there = Halvings(made);
        const auto here = Halvings(made.copy());
        // Without this, two empty lists would compare as equal and the test would prove nothing.
        ASSERT_FALSE(there.empty());
        // Compares the number of levels and the pixels of each.
        EXPECT_EQ(there, here);
    }
}

TEST(Pictures, RoundedAndTintedOnAnotherThreadAreTheSame) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Lake";
    const Rounding rounding{{40, 20, 300, 200}, {90, 60}, 12};
    const Tint tint{qRgb(255, 128, 0), false};
    const PictureWish wish = PrefetchPicture(key, 0.2, tint, false, rounding);
    game.Step();
    const QImage decoded = DecodedPicture(key, 0.2);
    const QImage copy = decoded.copy();  // Rounded and tinted here, as it is no picture that was decoded.
    // Rounds both images with the wish's own values; the result can only match what was prepared
    // if source, size and radius are the same.
    const auto round = [&](const QImage& image) {
        return RoundedPicture(image, rounding.source, rounding.size, rounding.radius);
    };
    const QImage rounded = round(decoded);
    EXPECT_EQ(rounded.size(), rounding.size);
    EXPECT_EQ(rounded, round(copy));
    // Collected in the order in which the picture is drawn: cut and rounded first, then tinted.
    // The halvings compared at the end are those of this final picture.
    const QImage drawn = TintedPicture(rounded, tint.colour, tint.greyed);
    EXPECT_EQ(drawn, TintedPicture(round(copy), tint.colour, tint.greyed));
    EXPECT_EQ(Halvings(drawn), Halvings(drawn.copy()));
}

}  // namespace
}  // namespace engine
