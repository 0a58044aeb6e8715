/*
 * Checks that a clip read ahead of time is sampled exactly like one loaded on demand. The test
 * loads a clip directly, notes its length and samples, restarts the game, asks for the same clip
 * ahead and compares what the next load hands out.
 */
#include <gmock/gmock.h>

#include "engine/clips/Clip.h"
#include "support/Driver.h"

namespace engine {
namespace {

constexpr auto kClip = "Idle.Springy.Performer";

std::vector<float> Sample(const Clip& clip) {
    std::vector<float> values;
    for (const float share : {0.0f, 0.37f, 1.0f}) {
        const Clip::Moment moment = clip.At(share * clip.Length());
        values.insert(values.end(), moment.before.begin(), moment.before.end());
        values.push_back(moment.share);
    }
    return values;
}

TEST(Clips, OneReadAheadOnAPoolThreadIsTheOneThatALoadWouldRead) {
    support::Driver game{{.start = false, .throwsOnProblems = false}};
    const auto direct = Clip::Load(kClip);
    ASSERT_TRUE(direct);
    const float length = direct->Length();
    const std::vector<float> values = Sample(*direct);

    // Length and samples were taken before this restart, so what is compared below are plain
    // numbers.
    game.Restart();
    Clip::LoadAhead({kClip, "", "NoSuchClip"});
    game.Step();
    const auto ahead = Clip::Load(kClip);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->Length(), length);
    EXPECT_EQ(Sample(*ahead), values);
    // The pointers are equal: a repeated load hands out the same clip, not a second reading of it.
    EXPECT_EQ(Clip::Load(kClip), ahead);
    // What is not there is still told of when it is asked for.
    EXPECT_EQ(Clip::Load("NoSuchClip"), nullptr);
    // Exactly one entry: reading ahead reported neither the empty name nor the unknown one.
    EXPECT_THAT(game.Log().Take(), testing::ElementsAre(testing::HasSubstr("NoSuchClip")));
}

}  // namespace
}  // namespace engine
