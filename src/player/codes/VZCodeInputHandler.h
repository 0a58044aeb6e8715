#pragma once

#include <string>

#include "player/backend/BackendTypes.h"
#include "progression/rewards/RewardsBundle.h"

namespace player {

class VZCodeInputHandler {
public:
    /// Asks the backend for the rewards of a code, which the caller then grants. A refused code and an error both
    /// run `onFail`.
    static void SendCode(const std::string& code, ResultAction<progression::RewardsBundle> onSuccess, Action onFail);
};

}  // namespace player
