#pragma once

#include <string>

namespace player {

struct StaffState;

/// What the other player is told about a fighter.
struct FightStaffState {
    std::string id;
    int level = 0;
    std::string selectedSkinID;  ///< Empty for the default skin.

    FightStaffState() = default;
    FightStaffState(std::string staffID, int levelIndex, std::string skinID)
        : id(std::move(staffID)), level(levelIndex), selectedSkinID(std::move(skinID)) {}
    explicit FightStaffState(const StaffState& staff);

    bool operator==(const FightStaffState&) const = default;
};

}  // namespace player
