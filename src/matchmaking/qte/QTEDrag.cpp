/*
 * Moves an orb along its curve while a finger stays within reach, and fails once a held orb is
 * lost.
 */
#include "matchmaking/qte/QTEDrag.h"

#include <QLineF>
#include <spdlog/spdlog.h>

#include "shell/audio/AudioManager.h"

namespace matchmaking {

void QTEDrag::Update() {
    const std::optional<QPointF> finger = Finger();
    const bool onOrb = finger && QLineF(*finger, _cursor).length() <= _reach;
    if (onOrb) {
        if (!_held) {
            spdlog::debug("Chasable Enter");
            shell::PlaySFX(shell::AudioID::QTEDrag);
            // Restarts progress at 0, so the time spent waiting does not move the orb ahead.
            RunClock();
        }
        MoveCursor(_curve.At(_progress), true);
    } else if (_held) {
        spdlog::debug("Chasable Exit");
        Report(false);
    }
}

}  // namespace matchmaking
