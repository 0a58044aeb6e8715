#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <optional>
#include <string_view>

#include "protocol/time/TimeSpan.h"

namespace protocol::detail {

/// Reads the fields of a date or a span from left to right.
class TimeText {
public:
    explicit TimeText(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Skip(char letter) {
        if (!_rest.starts_with(letter)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    /// A `width` of 0 takes any number of digits; any other takes exactly that many.
    std::optional<int> Number(int lowest, int highest, int width = 0) {
        const auto [value, digits] = Digits(width > 0 ? width : kMaxDigits);
        const bool fits = width > 0 ? digits == width && !StartsWithDigit() : digits > 0;
        return fits && value >= lowest && value <= highest ? std::optional(value) : std::nullopt;
    }

    /// What follows the hour: ":mm[:ss[.fffffff]]", in ticks.
    std::optional<std::int64_t> RestOfHour() {
        const auto minutes = Skip(':') ? Number(0, 59) : std::nullopt;
        const auto seconds = Skip(':') ? Number(0, 59) : 0;
        if (!minutes || !seconds) return std::nullopt;
        auto [fraction, digits] = Skip('.') ? Digits() : std::pair(0, 0);
        for (; digits < kMaxDigits; ++digits) fraction *= 10;
        return *minutes * TimeSpan::kTicksPerMinute + *seconds * TimeSpan::kTicksPerSecond + fraction;
    }

private:
    static constexpr int kMaxDigits = 7;

    bool StartsWithDigit() const { return !AtEnd() && _rest[0] >= '0' && _rest[0] <= '9'; }

    std::pair<int, int> Digits(int most = kMaxDigits) {
        int value = 0;
        int digits = 0;
        for (; digits < most && StartsWithDigit(); ++digits) {
            value = value * 10 + (_rest[0] - '0');
            _rest.remove_prefix(1);
        }
        return {value, digits};
    }

    std::string_view _rest;
};

}  // namespace protocol::detail
