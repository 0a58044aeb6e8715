/*
 * Reads and writes the flag straight through the player's profile, so the switch holds no copy of
 * its own.
 */
#include "shell/settings/ToggleBadWords.h"

#include "player/progress/VZProfile.h"

namespace shell {

bool ToggleBadWords::IsOn() const {
    return player::VZProfile::Instance()->ShowBadWords();
}

void ToggleBadWords::Switch(bool on) {
    player::VZProfile::Instance()->ToggleShowBadWords(on);
}

}  // namespace shell
