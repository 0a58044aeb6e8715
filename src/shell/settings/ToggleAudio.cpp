/*
 * Lets one component serve both audio switches: the music property picks which flag of the audio
 * manager is read and written, and the two methods must agree on it.
 */
#include "shell/settings/ToggleAudio.h"

#include "shell/audio/AudioManager.h"

namespace shell {

bool ToggleAudio::IsOn() const {
    return _music ? AudioManager::Instance()->IsMusicEnabled() : AudioManager::Instance()->IsSfxEnabled();
}

void ToggleAudio::Switch(bool on) {
    _music ? AudioManager::Instance()->ManageMusic(on) : AudioManager::Instance()->ManageSFX(on);
}

}  // namespace shell
