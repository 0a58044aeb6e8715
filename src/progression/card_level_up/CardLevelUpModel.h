#pragma once

#include <memory>

#include "fight/cards/CompleteCardState.h"
#include "tools/scenes/SceneModel.h"

namespace player {
struct StaffState;
}

namespace progression {

struct CardLevelUpModel : tools::SceneModel {
    /// The collection's own entry, not a copy.
    std::shared_ptr<fight::CompleteCardState> completeCardState;
    /// The student whose bonuses the grid that opened the screen shows, so that both show the same numbers. None
    /// shows the card's own.
    std::shared_ptr<const player::StaffState> student;
};

}  // namespace progression
