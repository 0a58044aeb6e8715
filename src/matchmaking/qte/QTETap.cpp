/*
 * Plays the tap sound and reports the step's outcome, for a tap or a timeout.
 */
#include "matchmaking/qte/QTETap.h"

#include "shell/audio/AudioManager.h"

namespace matchmaking {

void QTETap::Tap() {
    shell::PlaySFX(shell::AudioID::QTETap);
    Report(IsInWindow());
}

void QTETap::TimeRanOut() {
    shell::PlaySFX(shell::AudioID::QTETap);
    Report(false);
}

}  // namespace matchmaking
