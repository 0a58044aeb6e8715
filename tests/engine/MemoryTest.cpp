/*
 * Covers when memory counts as short and what is let go when it is. The first test feeds
 * IsMemoryShort texts laid out like Linux's /proc/meminfo. The others fill the picture cache and
 * the prepared templates, call RelieveMemory on the runtime, and tell by cache keys and pointers
 * what stayed and what was made anew.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/core/Memory.h"
#include "engine/core/Runtime.h"
#include "engine/pictures/PictureCache.h"
#include "support/Driver.h"

namespace engine {
namespace {

TEST(Memory, RunsShortWhenLessThanATenthIsAvailable) {
    // The limit is strict: a tenth of 16000000 kB is 1600000 kB, so 1599999 is short and 1600000
    // is not. A missing line, a total of zero or one that is no number counts as not short.
    const std::pair<std::string_view, bool> readings[] = {
        {"MemTotal:       16000000 kB\nMemFree:          100000 kB\nMemAvailable:    1599999 kB\n", true},
        {"MemTotal:       16000000 kB\nMemFree:          100000 kB\nMemAvailable:    1600000 kB\n", false},
        // MemFree is not what is available, and a line must begin with its name.
        {"MemTotal: 16000000 kB\nMemFree: 20000000 kB\nHugeMemAvailable: 1 kB\nMemAvailable: 800 kB", true},
        {"MemTotal: 16000000 kB\nMemFree: 1 kB\n", false},
        {"MemTotal: 0 kB\nMemAvailable: 0 kB\n", false},
        {"MemTotal: lots\nMemAvailable: 1 kB\n", false},
        {"", false},
    };
    for (const auto& [meminfo, isShort] : readings) EXPECT_EQ(IsMemoryShort(meminfo), isShort) << meminfo;
}

TEST(Memory, WhenShortThePicturesKeptAheadAreDecodedAgain) {
    support::Driver game{{.start = false}};
    const QString key = "Backdrop.Lake";
    const PictureWish wish = PrefetchPicture("Backdrop.Harbour", 0.25);
    game.Step();
    // A QImage's cache key stands for its pixel data: the same key on a later call means the kept
    // picture was handed out, another key that it was made again.
    const qint64 decoded = DecodedPicture(key, 0.5).cacheKey();
    const qint64 prefetched = DecodedPicture("Backdrop.Harbour", 0.25).cacheKey();
    EXPECT_EQ(DecodedPicture(key, 0.5).cacheKey(), decoded);
    EXPECT_EQ(DecodedPicture("Backdrop.Harbour", 0.25).cacheKey(), prefetched);
    const QImage shown = DecodedPicture(key, 0.5);
    const qint64 halved = Halvings(shown).front().cacheKey();
    EXPECT_EQ(Halvings(shown).front().cacheKey(), halved);

    Runtime::Current().RelieveMemory();
    // The picture is still held by `shown`, yet its halvings are made again, so holding a picture
    // does not keep them.
    EXPECT_NE(Halvings(shown).front().cacheKey(), halved);
    const QImage again = DecodedPicture(key, 0.5);
    EXPECT_NE(again.cacheKey(), decoded);
    EXPECT_EQ(again.size(), PictureSize(key) / 2);
    EXPECT_NE(DecodedPicture("Backdrop.Harbour", 0.25).cacheKey(), prefetched);
}

TEST(Memory, TemplatesArePreparedOneAFrameAndWhenShortThoseNotYetUsedGo) {
    support::Driver game{{.start = false}};
    const QObject owner;
    Assets::PrepareTemplates(&owner, {"StoreScreen", "DeckManagerScreen"});
    EXPECT_FALSE(Assets::IsCompiled("StoreScreen")) << "in the frame that asked";
    game.Step();
    EXPECT_TRUE(Assets::IsCompiled("StoreScreen"));
    EXPECT_FALSE(Assets::IsCompiled("DeckManagerScreen"));
    game.Step(2);
    // Only this template is asked for before the relief; StoreScreen was merely prepared, and that
    // difference decides which of them goes.
    const QQmlComponent* used = Assets::Template("DeckManagerScreen");

    Runtime::Current().RelieveMemory();
    EXPECT_FALSE(Assets::IsCompiled("StoreScreen"));
    EXPECT_EQ(Assets::Template("DeckManagerScreen"), used) << "what was made of stays for the run";
    // Letting a template go costs only time: it is made again when asked for.
    EXPECT_NE(Assets::Template("StoreScreen"), nullptr);
}

}  // namespace
}  // namespace engine
