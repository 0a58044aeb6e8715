/*
 * Runs routines on a shared component and builds delayed or sequential ones from smaller pieces.
 * Plain callbacks are wrapped by Call, so the callback forms of Then reduce to the routine forms.
 */
#include "tools/routines/CoroutineRunner.h"

namespace tools {
namespace {

// Being a routine itself, it holds the callback until something awaits it.
engine::Routine Call(std::function<void()> callback) {
    if (callback) {
        callback();
    }
    co_return;
}

}  // namespace

engine::RoutineHandle CoroutineRunner::StartCoroutine(engine::Routine routine, bool reportEvents) {
    if (!reportEvents) {
        return Component::StartCoroutine(std::move(routine));
    }
    const std::int64_t id = _increasingId++;
    // Raised before the routine starts, so listeners learn the number ahead of its steps and end.
    OnCoroutineStart(id);
    const auto report = [id](bool ended) { (ended ? OnCoroutineEnd : OnCoroutineStep).Raise(id); };
    // The map entry is made only after StartRoutine returns; a listener called during that first
    // stretch does not find the number there yet.
    return _runningCoroutines[id] = engine::StartRoutine(this, std::move(routine), report);
}

engine::Routine CoroutineRunner::Chain(std::vector<engine::Routine> routines) {
    for (engine::Routine& routine : routines) {
        // Awaiting the handle keeps the next routine from starting until this one has ended.
        co_await Run(std::move(routine));
    }
}

engine::Routine CoroutineRunner::DelaySeconds(std::function<void()> action, float delay) {
    co_await engine::Seconds(delay);
    co_await Call(std::move(action));
}

engine::RoutineHandle Run(engine::Routine routine, bool reportEvents) {
    if (!routine) {
        return {};
    }
    return CoroutineRunner::Instance()->StartCoroutine(std::move(routine), reportEvents);
}

engine::Routine DelayAction(engine::Routine routine, float delay) {
    co_await engine::Seconds(delay);
    co_await Run(std::move(routine));
}

engine::Routine Then(engine::Routine routine, std::function<void()> callback) {
    return Then(std::move(routine), Call(std::move(callback)));
}

engine::Routine Then(engine::Routine routine, engine::Routine second) {
    co_await std::move(routine);
    co_await std::move(second);
}

engine::Routine Then(engine::RoutineHandle running, std::function<void()> callback) {
    return Then(std::move(running), Call(std::move(callback)));
}

engine::Routine Then(engine::RoutineHandle running, engine::Routine second) {
    // This one has been started elsewhere, so it is only waited for; the second starts afterwards.
    co_await running;
    co_await std::move(second);
}

}  // namespace tools
