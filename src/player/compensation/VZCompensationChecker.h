#pragma once

#include <vector>

#include "player/backend/BackendTypes.h"
#include "player/compensation/CompensationRewardsBundle.h"

namespace player {

class VZCompensationChecker {
public:
    using Bundles = std::vector<CompensationRewardsBundle>;

    /// The backend hands each compensation out once, so the caller must grant what it receives. A failed check, or one
    /// without a result, runs `failure`; when there is no such action it counts as no compensation.
    static void CheckForCompensation(ResultAction<Bundles> received, Action failure = {});
};

}  // namespace player
