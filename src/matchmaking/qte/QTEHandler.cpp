/*
 * Chains a template's steps: each one's timer calls back here to start the next.
 */
#include "matchmaking/qte/QTEHandler.h"

#include "engine/core/Objects.h"

namespace matchmaking {

void QTEHandler::Init(const QTEStep::Outcome& stepSucceedCB, const QTEStep::Outcome& stepFailedCB) {
    _steps = engine::FindAllInChildren<QTEStep>(this);
    for (std::size_t index = 0; index < _steps.size(); ++index) {
        _steps[index]->RegisterCallbacks(stepSucceedCB, stepFailedCB, [this, index] { ActivateFrom(index + 1); });
        _steps[index]->setZ(-static_cast<qreal>(index));  // Where steps overlap, the one that is due first is on top.
    }
}

// Activates a single step and leaves the rest to the timers. With steps 0 and 1 judged, a resume
// starts at 2; past the end nothing happens.
void QTEHandler::ActivateFrom(std::size_t first) {
    for (std::size_t index = first; index < _steps.size(); ++index) {
        if (!_steps[index]->HasOutcome()) {
            _steps[index]->ActivateStep();
            return;
        }
    }
}

void QTEHandler::StopQTE() {
    // Covers judged steps as well, since their timers for the next step may still be running.
    for (QTEStep* step : _steps) {
        step->Stop();
    }
}

void QTEHandler::TestQTE() {
    Init({}, {});
    LaunchQTE();
}

}  // namespace matchmaking
