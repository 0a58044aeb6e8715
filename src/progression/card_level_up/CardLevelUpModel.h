#pragma once

#include "fight/cards/CompleteCardState.h"
#include "tools/scenes/SceneModel.h"

namespace progression {

struct CardLevelUpModel : tools::SceneModel {
    /// The collection's own entry, not a copy.
    std::shared_ptr<fight::CompleteCardState> completeCardState;
};

}  // namespace progression
