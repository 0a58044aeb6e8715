#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace journeys {

/// A test's own chance, apart from the game's, so that neither disturbs the other's sequence.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _generator(seed) {}

    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_generator); }
    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(_generator); }
    bool OneIn(int times) { return Below(times) == 0; }

    const auto& AnyOf(const auto& choices) { return std::data(choices)[Below(static_cast<int>(std::size(choices)))]; }
    std::size_t IndexBy(const std::vector<double>& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_generator);
    }

private:
    std::mt19937_64 _generator;
};

}  // namespace journeys
