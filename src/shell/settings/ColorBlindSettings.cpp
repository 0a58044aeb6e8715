/*
 * Keeps the flag in the player profile and raises the event only after the profile has been told,
 * so a listener can read the new choice there.
 */
#include "shell/settings/ColorBlindSettings.h"

#include "player/account/PlayerProfile.h"

namespace shell {

bool ColorBlindSettings::IsOn() const {
    return player::PlayerProfile::Instance()->ColorBlindEnabled();
}

void ColorBlindSettings::Switch(bool on) {
    player::PlayerProfile::Instance()->ToggleColorBlind(on);
    OnColorBlindSettingChanged();
}

}  // namespace shell
