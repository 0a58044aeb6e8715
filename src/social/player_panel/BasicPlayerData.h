#pragma once

#include <string>

namespace social {

/// One fighter, as the versus screen and the fight show the player behind it.
struct BasicPlayerData {
    std::string avatarURL;  ///< Without the frame; empty for the default avatar.
    std::string avatarFrame;
    std::string playerName;
    int medals = 0;
};

}  // namespace social
