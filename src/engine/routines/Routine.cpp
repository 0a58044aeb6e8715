/*
 * Provides the waits that a routine can await and the ways to start, watch and stop one. Waits for
 * time, for a condition or for another routine all come down to a condition given to Until.
 * Awaiting stores the wait, or enters the nested routine, on the running one and suspends;
 * starting and stopping by owner go through the run's Scheduler.
 */
#include "engine/routines/Routine.h"

#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/routines/Scheduler.h"

namespace engine {
namespace {

Wait Elapsed(double (*clock)(), double seconds) {
    constexpr double rounding = 1e-6;  // Sixty frames of 1/60 s are a second.
    // The end is fixed when the wait is made, not when it is first checked. The frame count must
    // also have moved on, so even a wait of 0 seconds does not end within the frame that made it.
    return Until([clock, end = clock() + seconds - rounding, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= end;
    });
}

// Taken by value, as the action has to live in the coroutine's frame until the wait is over.
Routine CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Wait Seconds(double seconds) {
    return Elapsed(&Time::GameTime, seconds);
}

Wait RealSeconds(double seconds) {
    return Elapsed(&Time::RealTime, seconds);
}

Wait While(std::function<bool()> condition) {
    return Until(std::not_fn(std::move(condition)));
}

// The handle does not keep its routine alive; one that is gone counts as not running.
bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->Stop();
}

Wait RoutineHandle::AsWait() const {
    // The condition holds its own copy of the handle, so it may outlive this one; for a routine
    // that is already over it holds at once.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

void Routine::promise_type::unhandled_exception() {
    running->Stop();
    try {
        // Thrown again only to reach the exception by its type, which works because this is called
        // while it is being handled.
        throw;
    } catch (const std::exception& error) {
        spdlog::error("A routine ended with an exception: {}", error.what());
    }
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    running->wait = std::move(wait);
    // Suspends even when the condition already holds, so control goes back to whoever resumed the
    // routine.
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine nested) {
    running->Enter(std::move(nested));
    return {};
}

RoutineHandle StartRoutine(const QObject* owner, Routine routine, std::function<void(bool)> onStep) {
    return PerRun<Scheduler>().Start(owner, std::move(routine), std::move(onStep));
}

void StopRoutines(const QObject* owner) {
    PerRun<Scheduler>().Stop(owner);
}

// Stopping the returned handle before the time is up keeps the action from being called.
RoutineHandle InvokeAfter(const QObject* owner, double seconds, std::function<void()> action) {
    return StartRoutine(owner, CallAfter(seconds, std::move(action)));
}

}  // namespace engine
