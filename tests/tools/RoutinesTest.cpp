/*
 * Runs coroutines frame by frame and records in a string what they call back, so both the calls
 * and their order are compared. The cases cover step reports, chains with delays, and waits on
 * animations.
 */
#include "ToolsTest.h"
#include "tools/routines/AnimatorExtension.h"
#include "tools/routines/CoroutineRunner.h"

namespace tools {
namespace {

using RoutinesTest = ToolsTest;

engine::Routine WaitTwice() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
}

TEST_F(RoutinesTest, ReportsTheStepsOfANumberedRoutine) {
    std::string heard;
    CoroutineRunner::OnCoroutineStart.Subscribe(&owner, [&](auto id) { heard += fmt::format("start{} ", id); });
    CoroutineRunner::OnCoroutineStep.Subscribe(&owner, [&](auto id) { heard += fmt::format("step{} ", id); });
    CoroutineRunner::OnCoroutineEnd.Subscribe(&owner, [&](auto id) { heard += fmt::format("end{} ", id); });
    tools::Run(WaitTwice(), true);
    game.Step(3);
    // Run already takes the routine to its first wait, so one step is reported before Stop; a
    // stopped routine reports no end.
    Stop(tools::Run(WaitTwice(), true));
    game.Step(3);
    EXPECT_EQ(heard, "start0 step0 step0 end0 start1 step1 ");
}

TEST_F(RoutinesTest, CombinatorsRunThingsInTurn) {
    std::string heard;
    const auto say = [&](const char* word) { return std::function<void()>([&heard, word] { heard += word; }); };
    // An empty routine is over at once, so the word is heard without a frame passing.
    tools::Run(Then(engine::Routine(), say("a")));
    EXPECT_EQ(heard, "a");

    std::vector<engine::Routine> steps;
    steps.push_back(CoroutineRunner::DelaySeconds(say("b"), 1));
    steps.push_back(DelayAction(Then(WaitTwice(), say("c")), 1));
    tools::Run(Then(tools::Run(CoroutineRunner::Chain(std::move(steps))), say("d")));
    // The delays add up as the chain runs in turn: b comes at 1 second, c and d shortly after 2.
    game.Wait(1.5);
    EXPECT_EQ(heard, "ab");
    game.Wait(1);
    EXPECT_EQ(heard, "abcd");
}

TEST_F(RoutinesTest, AnimationWaitsEndPastTheirPointOrWithTheAnimator) {
    auto* animator = Show<engine::Animator>(
        R"(Animator { speed: 0; AnimatorState { name: "In"; length: 1 } AnimatorState { name: "Out" } })");
    std::string heard;
    tools::Run(AnimatorExtension::WaitForAnimationStart(animator, "In", [&] { heard += "start "; }));
    tools::Run(AnimatorExtension::WaitForAnimationEnd(animator, 0, [&] { heard += "end "; }));
    tools::Run(AnimatorExtension::WaitForAnimationEnd(animator, "Out", [&] { heard += "gone "; }));
    game.Wait(2);
    EXPECT_EQ(heard, "");
    animator->SetSpeed(1);
    game.Wait(0.9);
    EXPECT_EQ(heard, "start ");
    game.Wait(0.3);
    // The wait on Out is released by the animator's destruction, not by its state ending.
    engine::Destroy(animator);
    game.Step(2);
    EXPECT_EQ(heard, "start end gone ");
}

}  // namespace
}  // namespace tools
