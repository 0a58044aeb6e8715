#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "protocol/json/Json.h"

namespace protocol {

/// A length of time in ticks of 100 ns. In JSON it is "[-][d.]hh:mm:ss[.fffffff]".
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t Ticks = 0;

    /// Rounded to the nearest tick, and held to the length of the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    /// "[-][d.]hh:mm[:ss[.fffffff]]", or a whole number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }

    // The components of a negative span are all negative.
    int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

    std::string ToString() const;
    Json WriteJson() const;
    void ReadJson(const Json& json);

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator-() const { return {-Ticks}; }
    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
};

}  // namespace protocol
