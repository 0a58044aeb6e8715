/*
 * Draws numbers from a single generator that lives in the run state, so a new run starts with a
 * newly seeded one.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct RandomState {
    std::mt19937_64 generator{std::random_device()()};
};

}  // namespace

int Random::Range(int min, int max) {
    // The distribution includes both its ends: Range(0, 3) gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution(0.0f, 1.0f)(Generator());
}

std::mt19937_64& Random::Generator() {
    return PerRun<RandomState>().generator;
}

}  // namespace engine
