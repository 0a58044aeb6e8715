/*
 * Converts between a tick count and calendar dates, and reads and writes dates as text. The
 * calendar work is left to `std::chrono`, whose days count from 1970, so a fixed day offset is
 * applied in both directions. The parsers read their fields with `TimeText`, check the day against
 * its month, and build the result only then.
 */
#include "protocol/time/DateTime.h"

#include <chrono>

#include "protocol/time/TimeText.h"

namespace protocol {
namespace {

// Days from 1 January of year 1 to 1 January 1970: 719162. Tick 0 therefore falls on chrono day
// -719162.
constexpr std::int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr int kLastYear = 9999;

std::chrono::year_month_day CalendarDay(DateTime moment) {
    return std::chrono::sys_days(std::chrono::days(moment.Ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

// Takes fields whose own ranges the parsers have checked, and adds the check that needs all three:
// 29 February passes for 2028 and fails for 2027.
std::optional<DateTime> CheckedDate(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
    if (!year || !month || !day || *day > DateTime::DaysInMonth(*year, *month)) return std::nullopt;
    return DateTime::FromParts(*year, *month, *day);
}

}  // namespace

// Does no checking: a day past the end of its month runs on into the next, so 31 April gives 1
// May. Text goes through `CheckedDate` first for this reason.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return {(date.time_since_epoch().count() + kUnixEpochDay) * TimeSpan::kTicksPerDay +
            hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return {kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    detail::TimeText reader(text);
    const auto year = reader.Number(1, kLastYear);
    // After a field fails, the later ones may still be read, but `CheckedDate` refuses the date if
    // one of the three is absent.
    const auto month = reader.Skip('-') ? reader.Number(1, 12) : std::nullopt;
    const auto day = reader.Skip('-') ? reader.Number(1, 31) : std::nullopt;
    auto moment = CheckedDate(year, month, day);
    if (moment && reader.Skip('T')) {
        const auto hour = reader.Number(0, 23);
        const auto rest = reader.RestOfHour();
        if (!hour || !rest) return std::nullopt;
        moment->Ticks += *hour * TimeSpan::kTicksPerHour + *rest;
        // The Z is optional and shifts nothing, since a moment has no zone.
        reader.Skip('Z');
    }
    return reader.AtEnd() ? moment : std::nullopt;
}

std::optional<DateTime> DateTime::ParseDayMonthYear(std::string_view text) {
    detail::TimeText reader(text);
    // The widths make the zeros compulsory: "01/02/2027" is read, "1/2/2027" is not.
    const auto day = reader.Number(1, 31, 2);
    const auto month = reader.Skip('/') ? reader.Number(1, 12, 2) : std::nullopt;
    const auto year = reader.Skip('/') ? reader.Number(1, kLastYear, 4) : std::nullopt;
    return reader.AtEnd() ? CheckedDate(year, month, day) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, with January as 0. For 31 January 2027 plus one month the index
    // is 24325, which gives year 2027 and month 2, and the day drops from 31 to 28.
    const int index = Year() * 12 + Month() - 1 + months;
    const int year = index / 12;
    // Must come before the remainder below, which would be negative for a negative index.
    if (year < 1) return MinValue();
    if (year > kLastYear) return MaxValue();
    const int month = index % 12 + 1;
    return FromParts(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToIso() const {
    std::string time = TimeOfDay().ToString();
    // Cuts the padding of the fraction: "18:30:00.5000000" becomes "18:30:00.5". Without the test
    // for a point, "18:30:00" would lose the zeros of its seconds.
    if (time.find('.') != std::string::npos) time.erase(time.find_last_not_of('0') + 1);
    return fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), time);
}

std::string DateTime::ToDayMonthYear() const {
    return fmt::format("{:02}/{:02}/{:04}", Day(), Month(), Year());
}

Json DateTime::WriteJson() const {
    return ToIso();
}

void DateTime::ReadJson(const Json& json) {
    const auto parsed = ParseIso(detail::ReadText(json));
    if (!parsed) throw JsonError("expected a date such as \"2027-01-31T18:30:00\"");
    *this = *parsed;
}

}  // namespace protocol
