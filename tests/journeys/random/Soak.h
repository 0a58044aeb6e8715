#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace journeys {

/// The seed and the length of a random test: VZ_SEED picks another seed than 1, and VZ_SOAK=N plays N times as long.
/// A longer run begins exactly as a shorter one of the same seed.
struct Soak {
    std::uint64_t seed = std::max(qEnvironmentVariableIntValue("VZ_SEED"), 1);
    int length = std::max(qEnvironmentVariableIntValue("VZ_SOAK"), 1);

    /// Printed before the game starts, so that it is there after a crash too.
    Soak() {
        const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
        fmt::print("Replay with: VZ_SEED={} VZ_SOAK={} VZ_LOG=1 test_journeys --gtest_filter={}.{}\n", seed, length,
                   test.test_suite_name(), test.name());
        std::fflush(stdout);
    }
};

}  // namespace journeys
