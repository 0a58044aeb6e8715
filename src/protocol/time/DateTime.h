#pragma once

#include <algorithm>

#include "protocol/time/TimeSpan.h"

namespace protocol {

/// A moment in ticks of 100 ns from 1 January of year 1, without a zone. Arithmetic stops at the ends of the
/// calendar (years 1 to 9999). In JSON it is ISO 8601 text.
struct DateTime {
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    std::int64_t Ticks = 0;

    static constexpr DateTime MinValue() { return {0}; }
    static constexpr DateTime MaxValue() { return {kMaxTicks}; }
    /// The parts must name a real moment.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// "yyyy-MM-dd[Thh:mm[:ss[.fffffff]]][Z]".
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Exactly "dd/MM/yyyy": two digits, two digits and four digits.
    static std::optional<DateTime> ParseDayMonthYear(std::string_view text);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    /// Midnight of the same day.
    DateTime Date() const { return {Ticks - TimeOfDay().Ticks}; }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::kTicksPerDay}; }
    std::int64_t UnixSeconds() const { return (Ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(12 * years); }

    /// "yyyy-MM-ddThh:mm:ss", with a fraction only when there is one.
    std::string ToIso() const;
    std::string ToDayMonthYear() const;
    Json WriteJson() const;
    void ReadJson(const Json& json);

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return {Ticks + std::clamp(span.Ticks, -Ticks, kMaxTicks - Ticks)}; }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return {Ticks - earlier.Ticks}; }
};

}  // namespace protocol
