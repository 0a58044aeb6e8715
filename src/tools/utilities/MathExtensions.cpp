/*
 * Picks an English ordinal suffix by the last digit, except after 11 to 13.
 */
#include "tools/utilities/MathExtensions.h"

namespace tools {

std::string MathExtensions::ToOrdinal(std::int64_t number) {
    const std::string digits = std::to_string(number);
    if (number < 0) {
        return digits;
    }
    // 112 leaves 12, hence "112th"; 122 leaves 22, hence "122nd".
    const bool teen = number % 100 >= 11 && number % 100 <= 13;
    constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    return digits + suffixes[teen || number % 10 > 3 ? 0 : number % 10];
}

}  // namespace tools
