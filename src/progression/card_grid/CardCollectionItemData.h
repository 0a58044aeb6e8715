#pragma once

#include <functional>
#include <memory>

#include "fight/cards/CompleteCardState.h"

namespace player {
struct StaffState;
}

namespace progression {

/// One entry of the deck editor's grid.
struct CardCollectionItemData {
    /// The owned card, or a copy to show for a wild card that the player lacks.
    std::shared_ptr<fight::CompleteCardState> state;
    /// The student whose deck is being edited, and whose bonuses the card shows.
    std::shared_ptr<const player::StaffState> student;
    /// The natural level at which the student may use this wild card; 0 for a move.
    int lvlToUnlock = 0;
    std::function<void(const fight::CompleteCardState&)> onSelect;
    std::function<void(const fight::CompleteCardState&)> onHold;

    /// Upgradable cards come first, then new ones, then the most recently received.
    bool GoesBefore(const CardCollectionItemData& other) const {
        const auto rank = [](const fight::CompleteCardState& card) {
            return std::tuple(card.CanUpgrade(), card.IsNew(), card.receivedDate);
        };
        return rank(*state) > rank(*other.state);
    }
};

}  // namespace progression
