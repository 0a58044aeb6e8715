#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "tools/services/Singleton.h"

namespace tools {

/// The host of routines that must outlive the screen that starts them.
class CoroutineRunner : public engine::Component, public Singleton<CoroutineRunner> {
    Q_OBJECT

public:
    // For reported routines, with the routine's number. One that is stopped reports no end.
    static inline engine::Event<std::int64_t> OnCoroutineStart;
    static inline engine::Event<std::int64_t> OnCoroutineStep;
    static inline engine::Event<std::int64_t> OnCoroutineEnd;

    engine::RoutineHandle StartCoroutine(engine::Routine routine, bool reportEvents = false);
    /// The reported routines by number, ended ones included.
    const std::map<std::int64_t, engine::RoutineHandle>& RunningCoroutines() const { return _runningCoroutines; }

    static engine::Routine Chain(std::vector<engine::Routine> routines);
    static engine::Routine DelaySeconds(std::function<void()> action, float delay);

private:
    std::map<std::int64_t, engine::RoutineHandle> _runningCoroutines;
    std::int64_t _increasingId = 0;
};

/// Starts the routine on the shared runner, up to its first wait. It may then outlive whatever it refers to.
engine::RoutineHandle Run(engine::Routine routine, bool reportEvents = false);
inline void Stop(const engine::RoutineHandle& handle) {
    handle.Stop();
}

// These make routines and start nothing. An empty routine, handle or callback is skipped.
engine::Routine DelayAction(engine::Routine routine, float delay);
engine::Routine Then(engine::Routine routine, std::function<void()> callback);
engine::Routine Then(engine::Routine routine, engine::Routine second);
engine::Routine Then(engine::RoutineHandle running, std::function<void()> callback);
engine::Routine Then(engine::RoutineHandle running, engine::Routine second);

}  // namespace tools
