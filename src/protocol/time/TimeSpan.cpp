/*
 * Builds spans from seconds and converts them to and from text. `ToString` writes the form that
 * `Parse` reads, and the JSON methods are thin layers over the two.
 */
#include "protocol/time/TimeSpan.h"

#include <cmath>

#include "protocol/time/DateTime.h"
#include "protocol/time/TimeText.h"

namespace protocol {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto limit = static_cast<double>(DateTime::kMaxTicks);
    // NaN is caught first because clamping would not remove it, and the clamp comes before
    // rounding because `llround` has no defined result outside its range.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -limit, limit))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    detail::TimeText reader(text);
    const int sign = reader.Skip('-') ? -1 : 1;
    // May be days or hours; what follows decides. "7" is seven days, "7.12:30" is seven days and
    // 12:30, and "7:30" is half past seven. The upper limit keeps the days within 64 bits once
    // they are in ticks.
    const auto first = reader.Number(0, 9'999'999);
    if (!first) return std::nullopt;
    if (reader.AtEnd()) return TimeSpan{sign * *first * kTicksPerDay};

    const bool hasDays = reader.Skip('.');
    const auto hours = hasDays ? reader.Number(0, 23) : first;
    const auto rest = reader.RestOfHour();
    // Hours taken from `first` have passed only the limit for days, so "30:00" is refused here.
    if (!hours || *hours > 23 || !rest || !reader.AtEnd()) return std::nullopt;
    return TimeSpan{sign * ((hasDays ? *first * kTicksPerDay : 0) + *hours * kTicksPerHour + *rest)};
}

std::string TimeSpan::ToString() const {
    // The components of a negative span are negative too, so the sign is written once and the
    // positive span is formatted.
    if (Ticks < 0) return "-" + (-*this).ToString();
    std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (const auto fraction = Ticks % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

Json TimeSpan::WriteJson() const {
    return ToString();
}

void TimeSpan::ReadJson(const Json& json) {
    const auto parsed = Parse(detail::ReadText(json));
    if (!parsed) throw JsonError("expected a time span such as \"1.12:30:00\"");
    *this = *parsed;
}

}  // namespace protocol
