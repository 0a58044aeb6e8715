/*
 * Drives tweens, sequences, an animator and sound sources through time and checks the values they
 * reach. Each test starts them, advances the fixture's driver by a chosen span, and compares with
 * the value worked out for that moment. The waits are chosen to end inside a phase, not on its
 * edge, so that a frame more or less does not change the outcome.
 */
#include <gmock/gmock.h>

#include "engine/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/sound/Sound.h"
#include "engine/tweens/Tween.h"
#include "support/Driver.h"

namespace engine {
namespace {

// The order of the members matters: `item` is made through `game`, which must be constructed
// first.
struct Motion : testing::Test {
    support::Driver game{{.start = false}};
    QQuickItem* item = game.Show("Item { width: 100; height: 100 }");
};

TEST_F(Motion, ATweenReadsItsStartAfterItsDelayAndEndsExactly) {
    int completions = 0;
    MoveTo(item, {100, 0}, 1).SetDelay(1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    game.Wait(0.5);
    // Moved during the one second of delay. At 1.5 s the tween is half way from 50 to 100, at 75;
    // had it read its start when it was made, it would be at 50.
    item->setX(50);
    game.Wait(1);
    EXPECT_NEAR(item->x(), 75, 0.1);
    game.Wait(2);
    EXPECT_EQ(item->x(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, LoopsRestartSwingBackOrAddUp) {
    // After 1.2 s a one-second loop from 0 to 10 is a fifth into its second round: Restart is at
    // 2, Yoyo is on its way back at 8, and Incremental adds the first round's 10 to make 12.
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 2}, {LoopType::Yoyo, 8}, {LoopType::Incremental, 12}};
    for (const auto& [type, expected] : cases) {
        float value = 0;
        TweenFloat(item, 0, 10, 1, [&](float now) { value = now; }).SetEase(Ease::Linear).SetLoops(-1, type);
        game.Wait(1.2);
        EXPECT_NEAR(value, expected, 0.01);
        // The loops are endless and write to this pass's `value`, so the tween must end before
        // that variable does.
        Tween::KillAll(item);
    }
}

TEST_F(Motion, AnEndlessSequenceRepeatsItsStepsAndEndsWithItsTarget) {
    int calls = 0;
    Sequence(item)
        .Append(PunchScale(item, 0.5f, 0.5f))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(0.5f)
        .SetLoops(-1);
    // A round is 0.5 s of punch and 0.5 s of interval, so the callback comes at about 0.5, 1.5 and
    // 2.5 s. At 2.8 s the third interval is running and the punch has given the scale back.
    game.Wait(2.8);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(item->scale(), 1);
    Destroy(item);
    // Long enough for three more rounds, had the sequence outlived its item.
    game.Wait(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Motion, OnlyRealTimeTweensMoveWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    const Tween frozen = Fade(item, 0, 0.2f).SetId("SlowMo");
    ScaleTo(item, 2, 0.2f).SetRealTime();
    game.Wait(1);
    EXPECT_EQ(item->opacity(), 1);
    EXPECT_EQ(item->scale(), 2);
    // Killed with `true`, the tween jumps to its end value instead of staying where it stood.
    Tween::KillById("SlowMo", true);
    EXPECT_EQ(item->opacity(), 0);
    EXPECT_FALSE(frozen.IsActive());
}

TEST_F(Motion, AnAnimatorPlaysKeysFiresCuesOnceAndFollowsItsParameters) {
    auto* animator = qobject_cast<Animator*>(game.Show(R"(Animator {
        id: self
        property int cues: 0
        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "In"; trigger: "Show"; length: 1; next: "Idle"
            Track { target: self; property: "x"; keys: [0, 0, 1, 100]; easing: Easing.Linear }
            Cue { time: 0; onReached: ++self.cues }
            Cue { time: 1; onReached: ++self.cues }
        }
        AnimatorState { name: "Claimed"; when: "Claimed" }
        AnimatorState { name: "Current"; when: "Current" }
    })"));
    animator->SetTrigger("Show");
    game.Wait(0.5);
    EXPECT_NEAR(animator->x(), 50, 0.1);
    // The state is left one step after its time has passed 1, so the cue at the very end is still
    // reached; with the one at 0 that makes two.
    game.Until([&] { return animator->NormalizedTime() > 1; });
    EXPECT_EQ(animator->StateName(), "In");
    game.Step();
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(animator->property("cues"), 2);

    animator->SetBool("Current", true);
    EXPECT_EQ(animator->StateName(), "Current");
    animator->SetBool("Claimed", true);
    animator->SetBool("Current", true);
    // Both conditions hold now. The state declared first wins, although the other was set last. No
    // step lies between, so a change of parameter acts at once.
    EXPECT_EQ(animator->StateName(), "Claimed");
}

TEST_F(Motion, ASoundLastsItsLengthWithoutADeviceUnlessItLoops) {
    SoundSource once(SoundBus::Effects);
    SoundSource looping(SoundBus::Music);
    looping.SetLoop(true);
    for (SoundSource* source : {&once, &looping}) {
        source->SetClip("ClaimBig");
        source->Play();
    }
    game.Wait(SoundOutput::ClipLength("ClaimBig") - 0.1);
    EXPECT_TRUE(once.IsPlaying());
    // Ends 0.3 s past the clip's length.
    game.Wait(0.4);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

}  // namespace
}  // namespace engine
