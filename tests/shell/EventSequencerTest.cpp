/*
 * Plays a sequence on a small scene built from inline QML and checks that touch input is off while
 * it runs and back on after. Callbacks append to the heard list, which shows both that they ran
 * and in which order.
 */
#include "ShellTest.h"
#include "engine/input/Touches.h"
#include "shell/sequencer/EventSequencer.h"

namespace shell {
namespace {

using EventSequencerTest = ShellTest;

TEST_F(EventSequencerTest, BlocksInputWhileItPlaysAndSkipsAMissingSubscriber) {
    game.Show(R"(ComponentSubscriber { subscriberID: "gate"; animator: gate
        overrideClip: AnimatorState { name: "Slow"; length: 2 }
        Animator { id: gate
            AnimatorState { name: "Idle" }
            AnimatorState { name: "SequencedAnimation"; trigger: "Play"; length: 0.1 } } })");
    EventSequencer& sequencer = *EventSequencer::Instance();
    sequencer.Add({"Open",
                   {{.type = EventSequencerElementType::Animation, .animationTriggerElementID = "gate"},
                    {.type = EventSequencerElementType::Animation, .animationTriggerElementID = "nobody"}}});
    game.AllowError("nothing is subscribed as nobody");

    // A name that was never added still gets its callback.
    sequencer.ExecuteSequence("Unknown", [&] { heard.push_back("unknown"); });
    sequencer.ExecuteSequence("Open", [&] { heard.push_back("opened"); });
    // The override clip lasts 2 seconds and the state itself 0.1, so input still blocked here
    // shows that the longer length counts.
    game.Wait(2);
    EXPECT_FALSE(engine::Touches::InterfaceEnabled());
    game.Wait(1.5);
    EXPECT_TRUE(engine::Touches::InterfaceEnabled());
    EXPECT_THAT(heard, testing::ElementsAre("unknown", "opened"));
}

}  // namespace
}  // namespace shell
