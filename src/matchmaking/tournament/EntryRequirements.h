#pragma once

#include <string>
#include <vector>

namespace fight {
struct FightModeConfig;
}

namespace matchmaking {

/// What a tournament asks of the player, and whether the player has it.
struct EntryRequirements {
    explicit EntryRequirements(const fight::FightModeConfig& tournament);

    /// A bulleted line each, in markup; those not met are red.
    std::string text;
    bool allMet = true;

private:
    void Add(const std::string& line, bool met);
};

}  // namespace matchmaking
