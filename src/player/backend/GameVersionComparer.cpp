/*
 * Compares dotted version texts number by number instead of letter by letter.
 */
#include "player/backend/GameVersionComparer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace player {
namespace {

std::vector<std::int64_t> VersionParts(std::string_view version) {
    constexpr std::int64_t kLargestPart = 1'000'000'000'000;  // Keeps an absurd text from overflowing.
    std::vector<std::int64_t> parts{0};
    for (const char letter : version) {
        if (letter == '.') {
            parts.push_back(0);
        } else if (letter >= '0' && letter <= '9') {
            // The cap applies at each digit, so the product stays far below the 64-bit limit.
            parts.back() = std::min(parts.back() * 10 + (letter - '0'), kLargestPart);
        }
    }
    return parts;
}

}  // namespace

// "1.10" is newer than "1.9" since 10 > 9, and "1.2" is older than "1.2.0".
int GameVersionComparer::Compare(std::string_view first, std::string_view second) {
    const auto order = VersionParts(first) <=> VersionParts(second);
    return (order > 0) - (order < 0);
}

}  // namespace player
