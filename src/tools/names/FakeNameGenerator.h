#pragma once

#include <string>

namespace tools {

/// Makes up plausible player names for the computer opponent: "Nora", "Kenji_0794", "Priya.88".
class FakeNameGenerator {
public:
    static std::string CreateFakeName();
    /// A separator and some parts of a birth date in a random order; may be empty.
    static std::string CreateRandomSuffix();
};

}  // namespace tools
