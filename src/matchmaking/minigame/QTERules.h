#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace matchmaking {

/// The count of one mini-game.
struct QTEScore {
    int triesLeft = 0;
    int rightSteps = 0;
    int wrongSteps = 0;

    /// Counts an outcome. When that ends the game, tells whether it is won: the failure that uses the last try loses,
    /// and otherwise any outcome of the last step wins.
    std::optional<bool> Count(bool success, bool lastStep) {
        ++(success ? rightSteps : wrongSteps);
        if (!success && --triesLeft <= 0) {
            return false;
        }
        return lastStep ? std::optional(true) : std::nullopt;
    }
};

/// The time scale of a game: it grows with the share of games won. A newcomer counts as having played ten.
inline float QTESpeed(int completed, int played, float difficultyMultiplier) {
    constexpr int minimumPlayed = 10;
    return 1 +
           static_cast<float>(completed) / static_cast<float>(std::max(played, minimumPlayed)) * difficultyMultiplier;
}

/// Variants of a mini-game differ by a number in their address and share their texts.
inline std::string QTETextKey(std::string address) {
    std::erase_if(address, [](char letter) { return letter >= '0' && letter <= '9'; });
    return address;
}

}  // namespace matchmaking
