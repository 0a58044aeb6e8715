/*
 * Runs started coroutines from the frame loop. The scheduler owns each one as a stack of nested
 * routines and resumes the innermost until it meets a wait that still holds. Stopping frees the
 * frames but leaves the entry listed, and the next Resume drops it.
 */
#include "engine/routines/Scheduler.h"

#include "engine/core/Time.h"

namespace engine {

RunningRoutine::RunningRoutine(const QObject* owner, Routine routine, std::function<void(bool)> onStep)
    : owner(owner), onStep(std::move(onStep)) {
    Enter(std::move(routine));
}

void RunningRoutine::Enter(Routine routine) {
    if (!routine) return;
    // Set before the first resume. The pointer is raw, so a RunningRoutine must keep its address.
    routine._frame.promise().running = this;
    stack.push_back(std::move(routine));
}

void RunningRoutine::Advance() {
    executing = true;
    wait.reset();
    while (!IsOver() && !stack.empty() && !wait) {
        // Copied out, since the resumed routine may enter another one and so reallocate the stack.
        const Routine::Frame frame = stack.back()._frame;
        frame.resume();
        if (frame.done()) stack.pop_back();
        if (!IsOver() && wait && wait->isOver && wait->isOver()) wait.reset();
    }
    executing = false;
    suspendedInFrame = Time::FrameCount();

    // Read before Stop() sets `stopped`, so that onStep hears true for a natural end only.
    const bool interrupted = IsOver();
    if (interrupted || stack.empty()) Stop();
    if (onStep && !interrupted) onStep(stopped);
}

void RunningRoutine::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it runs; Advance() calls Stop() again once it has
    // suspended.
    if (executing) return;
    // Innermost first, and out of the stack, because a local's destructor may stop this routine again.
    while (!stack.empty()) {
        const Routine innermost = std::move(stack.back());
        stack.pop_back();
    }
}

RoutineHandle Scheduler::Start(const QObject* owner, Routine routine, std::function<void(bool)> onStep) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine), std::move(onStep));
    _routines.push_back(running);
    running->Advance();
    return RoutineHandle(running);
}

void Scheduler::Resume(Phase phase) {
    // The count is fixed first: routines started during this pass are appended, and wait for a
    // later one.
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index) {
        const auto routine = _routines[index];
        if (routine->IsOver()) {
            routine->Stop();
            continue;
        }
        const Wait& wait = *routine->wait;
        if (wait.endOfFrame != (phase == Phase::EndOfFrame)) continue;
        if (!wait.endOfFrame && routine->suspendedInFrame == Time::FrameCount()) continue;
        if (!wait.isOver || wait.isOver()) routine->Advance();
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->stopped; });
}

void Scheduler::Stop(const QObject* owner) {
    for (std::size_t index = 0; index < _routines.size(); ++index) {
        if (_routines[index]->owner == owner) _routines[index]->Stop();
    }
}

void Scheduler::StopAll() {
    for (std::size_t index = 0; index < _routines.size(); ++index) _routines[index]->Stop();
}

}  // namespace engine
