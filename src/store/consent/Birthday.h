#pragma once

#include <chrono>

namespace store {

/// Whole years from `birth` to `today`.
constexpr int AgeOn(std::chrono::year_month_day today, std::chrono::year_month_day birth) {
    const bool birthdayToCome = today.month() / today.day() < birth.month() / birth.day();
    return static_cast<int>(today.year()) - static_cast<int>(birth.year()) - (birthdayToCome ? 1 : 0);
}

}  // namespace store
