#pragma once

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <string_view>
#include <vector>

namespace bench {

/// Prints one line of the table that scripts/bench shows: the name, the value and its unit, separated by tabs.
inline void Report(std::string_view name, double value, std::string_view unit, int decimals = 1) {
    fmt::print("{}\t{:.{}f}\t{}\n", name, value, decimals, unit);
    std::fflush(stdout);
}

/// The value that `share` of the values lie below: 0.99 gives the 99th percentile, 0.5 the median (of an even count,
/// the upper middle one). None gives 0.
inline double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

}  // namespace bench
