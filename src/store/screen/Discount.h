#pragma once

#include <cmath>

namespace store {

/// The percentage off a previous price, which must not be 0. Halves round to even; a dearer item gives less than 0.
inline int DiscountPercent(double price, double previousPrice) {
    constexpr double whole = 100;
    return static_cast<int>(whole - std::nearbyint(price * whole / previousPrice));
}

}  // namespace store
