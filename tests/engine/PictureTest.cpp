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
    const std::pair<double, QSize> cases[] = {
        {2, whole},       {1, whole},        {0.51, whole},       {0.5, whole / 2},
        {0.3, whole / 2}, {0.25, whole / 4}, {0.001, whole / 16},
    };
    for (const auto& [share, size] : cases) EXPECT_EQ(DecodedPicture(key, share).size(), size) << share;
    EXPECT_TRUE(DecodedPicture("NoSuchPicture", 0.5).isNull());
}

TEST(Pictures, DecodedOnAnotherThreadAreTheSame) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Lake";
    const QImage here = DecodedPicture(key, 0.4);
    PrefetchPicture(&game, key, 0.2);
    PrefetchPicture(&here, "NoSuchPicture", 0.2);
    game.Step();
    const QImage there = DecodedPicture(key, 0.2);
    EXPECT_EQ(there.size(), here.size() / 2);
    EXPECT_EQ(there.format(), here.format());
}

}  // namespace
}  // namespace engine
