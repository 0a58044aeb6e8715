/*
 * Plays the opening sound and animation with input switched off, and gives input back when the
 * animation ends or the component is destroyed, whichever comes first.
 */
#include "progression/reveal/RevealOpening.h"

#include "building/input/InputManager.h"
#include "shell/audio/AudioManager.h"

namespace progression {

engine::Routine RevealOpening::Play() {
    shell::AudioManager::Instance()->PlaySFX(shell::AudioID::sRewardOpen, false, true);
    _holdsInput = true;
    building::InputManager::Instance()->DeactivateInput(false);

    _openingAnimator->Play("Opening");
    co_await engine::Seconds(_openingAnimator->StateLength() + 0.1);
    ReleaseInput();
}

void RevealOpening::ReleaseInput() {
    // The exchange lets only the first call through, so destruction after a finished opening
    // doesn't activate input a second time.
    if (std::exchange(_holdsInput, false)) building::InputManager::Instance()->ActivateInput();
}

}  // namespace progression
