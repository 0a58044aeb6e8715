#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace engine {

/// The game's one source of chance. Not for secrets.
class Random {
public:
    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// From 0 to 1.
    static float Value() { return Range(0.0f, 1.0f); }

    /// One element of a list that is not empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    static void Shuffle(List& list) {
        std::ranges::shuffle(list, Generator());
    }

    static void Seed(std::uint64_t seed) { Generator().seed(seed); }
    static std::mt19937_64& Generator();
};

}  // namespace engine
