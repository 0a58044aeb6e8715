#pragma once

#include <cstdint>
#include <string>

namespace tools {

struct MathExtensions {
    /// The number with its English suffix: "1st", "12th". A negative number gets none.
    static std::string ToOrdinal(std::int64_t number);
};

}  // namespace tools
