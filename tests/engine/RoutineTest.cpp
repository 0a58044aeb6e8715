/*
 * Shows when coroutine routines start, wait, resume, stop and fail. Small helper routines write to
 * a trace before and after a wait; the tests start them for an owner, step the driver, and compare
 * the trace or ask the handle whether the routine still runs.
 */
#include <gmock/gmock.h>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "support/Driver.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Routines : testing::Test {
    support::Driver game{{.start = false}};
    QObject owner;
    Trace trace;
};

// The strings are taken by value, so they live in the coroutine across its wait. The trace is only
// pointed to and must outlive the routine.
Routine Note(Trace* trace, std::string first, Wait wait, std::string second) {
    trace->push_back(first);
    co_await std::move(wait);
    trace->push_back(second);
}

// Three waits in turn: one already fulfilled, one that ends with the present frame and one that
// ends in the next.
Routine Nest(Trace* trace) {
    co_await Note(trace, "a", Until([] { return true; }), "b");
    co_await Note(trace, "c", EndOfFrame(), "d");
    co_await Note(trace, "e", NextFrame(), "f");
}

TEST_F(Routines, RunToTheirFirstRealWaitInsideTheCallThatStartsThem) {
    const RoutineHandle handle = StartRoutine(&owner, Nest(&trace));
    EXPECT_THAT(trace, ElementsAre("a", "b", "c"));
    game.Step();
    // The end of the frame releases "d", and the routine runs straight on to its next wait, which
    // writes "e" in the same step.
    EXPECT_THAT(trace, ElementsAre("a", "b", "c", "d", "e"));
    game.Step();
    EXPECT_EQ(trace.back(), "f");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ScaledWaitsFollowTheTimeScaleAndRealOnesCountThroughAPause) {
    Time::SetTimeScale(0.5f);
    const RoutineHandle scaled = StartRoutine(&owner, Note(&trace, "", Seconds(1), ""));
    const RoutineHandle real = StartRoutine(&owner, Note(&trace, "", RealSeconds(100), ""));
    // At half speed a scaled second takes two real ones, so 1.2 s do not finish it. The pause then
    // finishes the real wait of 100 s, but is not counted in full for the scaled one.
    game.Wait(1.2);
    game.Pause(100);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
    game.Wait(0.5);
    EXPECT_FALSE(scaled.IsRunning());
}

Routine StopItself(const QObject* owner, Trace* trace, std::shared_ptr<int> held) {
    co_await NextFrame();
    // The routine stops itself while it is running, so its frame must live on to the next
    // co_await: `held` is still read after this line.
    StopRoutines(owner);
    trace->push_back("still alive: " + std::to_string(*held));
    co_await NextFrame();
    trace->push_back("never");
}

TEST_F(Routines, OneStoppedFromInsideItselfEndsAtItsNextWait) {
    const auto held = std::make_shared<int>(7);
    StartRoutine(&owner, StopItself(&owner, &trace, held));
    game.Step(3);
    EXPECT_THAT(trace, ElementsAre("still alive: 7"));
    // Back to the test's own reference: the coroutine's frame was destroyed with its copy, not
    // left suspended.
    EXPECT_EQ(held.use_count(), 1);
}

// `answer` is a copy, yet it sees what the test resolves later: copies share one answer, and
// several routines can await it.
Routine Await(Pending<int> answer, Trace* trace) {
    trace->push_back(std::to_string(co_await answer));
}

TEST_F(Routines, EndWithAnOwnerDestroyedInMidWait) {
    Pending<int> answer;
    auto* doomed = new Component(Stage::Root());
    doomed->StartCoroutine(Await(answer, &trace));
    StartRoutine(&owner, Await(answer, &trace));
    Destroy(doomed);
    game.Step();

    answer.Resolver()(1);
    // The first answer counts; the second has no effect. The trace holds a single "1" because the
    // component's routine ended with the component.
    answer.Resolve(2);
    game.Step();
    EXPECT_THAT(trace, ElementsAre("1"));
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(Routines, AnExceptionIsReportedAndEndsOnlyItsRoutine) {
    StartRoutine(&owner, Throw());
    StartRoutine(&owner, Note(&trace, "a", NextFrame(), "b"));
    // The exception surfaces from the driver's step, yet the routine started after the failing one
    // still resumes and writes "b".
    EXPECT_THAT([&] { game.Step(); }, testing::ThrowsMessage<support::DriverError>(testing::HasSubstr("boom")));
    EXPECT_THAT(trace, ElementsAre("a", "b"));
}

}  // namespace
}  // namespace engine
