/*
 * Passes each frame's finger to a PathTrace and turns the answer into a cursor move or an outcome.
 */
#include "matchmaking/qte/QTEPath.h"

#include <spdlog/spdlog.h>

#include "shell/audio/AudioManager.h"

namespace matchmaking {

void QTEPath::ActivateStep() {
    // The marks are squares centred on the end waypoints; a reach of 110 makes them 165 wide.
    const QPointF halfMark(_reach * 0.75, _reach * 0.75);
    const auto markAt = [&](QPointF centre) { return QRectF(centre - halfMark, centre + halfMark); };
    // Made anew on each activation, so a replayed step waits at its start again. It must exist
    // before the step becomes active, as Update uses it untested.
    _trace.emplace(_waypoints, markAt(_waypoints.first()), markAt(_waypoints.last()), _reach);
    QTECurveStep::ActivateStep();
}

void QTEPath::Update() {
    const std::optional<QPointF> finger = Finger();
    switch (_trace->Follow(finger)) {
        case PathTrace::State::Waiting: break;
        case PathTrace::State::Tracing:
            if (!_held) {
                shell::PlaySFX(shell::AudioID::QTEDrag);
            }
            // Tracing is returned only when a finger is down, so the position is there.
            MoveCursor(*finger, true);
            break;
        case PathTrace::State::Done: Report(true); break;
        case PathTrace::State::Strayed:
            spdlog::debug("Too far from the path!");
            Report(false);
            break;
        case PathTrace::State::Released:
            spdlog::debug("Released pressing while following the path!");
            Report(false);
            break;
    }
}

}  // namespace matchmaking
