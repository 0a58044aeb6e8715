#pragma once

#include <string>

namespace server {

/// What other players are shown of a player, as the server holds it: no game may claim it for itself.
struct ShownPlayer {
    std::string displayName;
    std::string avatarUrl;  ///< The picture, "::" and the frame, or empty.
    int medals = 0;
};

}  // namespace server
