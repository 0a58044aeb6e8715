#pragma once

#include <QPointer>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

/// A started routine with the routines that it is waiting inside.
struct RunningRoutine {
    RunningRoutine(const QObject* owner, Routine routine, std::function<void(bool)> onStep);

    /// Runs until the next wait that is not already over.
    void Advance();
    void Stop();
    void Enter(Routine routine);
    bool IsOver() const { return stopped || !owner; }

    QPointer<const QObject> owner;
    std::vector<Routine> stack;
    std::optional<Wait> wait;
    std::int64_t suspendedInFrame = 0;
    std::function<void(bool ended)> onStep;
    bool executing = false;
    bool stopped = false;
};

/// All routines of the run. The frame loop drives it.
class Scheduler {
public:
    enum class Phase { Update, EndOfFrame };

    RoutineHandle Start(const QObject* owner, Routine routine, std::function<void(bool)> onStep);
    void Resume(Phase phase);
    void Stop(const QObject* owner);
    void StopAll();

private:
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace engine
