#pragma once

#include <string>

namespace platform {

/// What the chat and the rooms ask of a player: the backend's player id and a token that the backend issued for it.
struct AuthValues {
    std::string username;
    std::string token;
};

}  // namespace platform
