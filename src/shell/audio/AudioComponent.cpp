/*
 * Plays the sound whose name a scene sets, on request or when a switch goes on; an unknown name is
 * logged and plays nothing.
 */
#include "shell/audio/AudioComponent.h"

#include <spdlog/spdlog.h>

#include "shell/audio/AudioManager.h"

namespace shell {

void AudioComponent::OnSFXRequest() {
    if (const auto id = protocol::ParseEnum<AudioID>(_audioClipToPlay.toStdString())) {
        PlaySFX(*id, false, _opaqueMusic);
    } else {
        spdlog::error("There is no sound named {}", _audioClipToPlay.toStdString());
    }
}

void AudioComponent::OnSFXRequestToggle(bool active) {
    if (active) {
        OnSFXRequest();
    }
}

}  // namespace shell
