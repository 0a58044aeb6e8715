/*
 * Replaces repeating array elements by dated copies. `ExpandInPlace` walks the document and hands
 * each repeating element to `AppendOccurrences`, which works out the present occurrence from `now`
 * and has `FillPlaceholders` write numbers and dates into the copies. Errors collect the keys on
 * their way up, so they tell where in the document the rule stands.
 */
#include "server/content/Schedule.h"

#include <charconv>

namespace server {
namespace {

using protocol::DateTime;
using protocol::Json;
using protocol::JsonError;
using protocol::TimeSpan;

constexpr const char* kRepeatKey = "$repeat";

struct RepeatRule {
    DateTime from;
    std::int16_t everyDays = 0;
};
BOOST_DESCRIBE_STRUCT(RepeatRule, (), (from, everyDays))

struct Occurrence {
    std::int64_t number = 0;
    DateTime start;
};

/// Reads terms such as "+27d12h-1s". A sign holds until the next one.
TimeSpan ReadOffset(std::string_view text) {
    static const std::map<char, double> secondsPerUnit = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    double seconds = 0;
    // Stays 0 until a sign is read, so "2d" without one is refused. An empty offset skips the loop
    // and gives zero, which makes "{time}" the start itself.
    double sign = 0;
    for (const char *next = text.data(), *end = next + text.size(); next != end; ++next) {
        if (*next == '+' || *next == '-') {
            sign = *next++ == '+' ? 1 : -1;
        }
        unsigned amount = 0;
        const auto [unit, error] = std::from_chars(next, end, amount);
        if (sign == 0 || error != std::errc() || unit == end || !secondsPerUnit.contains(*unit)) {
            throw JsonError(fmt::format("cannot read the offset \"{}\"", text));
        }
        seconds += sign * amount * secondsPerUnit.at(*unit);
        // Leaves `next` on the unit, and the loop's increment steps over it. "+2d12h" adds 172800
        // and then 43200 seconds under the same sign.
        next = unit;
    }
    return TimeSpan::FromSeconds(seconds);
}

std::optional<std::string> FillPlaceholder(std::string_view name, const Occurrence& occurrence) {
    if (name == "n") {
        return std::to_string(occurrence.number);
    }
    if (name.starts_with("time")) {
        return (occurrence.start + ReadOffset(name.substr(4))).ToIso();
    }
    if (name.starts_with("date")) {
        return (occurrence.start + ReadOffset(name.substr(4))).ToDayMonthYear();
    }
    // Nothing means that the braces are not a placeholder, and the text keeps them. A name that
    // begins with "time" or "date" never gets here: "{timeout}" fails as an unreadable offset.
    return std::nullopt;
}

void FillPlaceholders(Json& json, const Occurrence& occurrence) {
    if (json.is_structured()) {
        for (Json& child : json) {
            FillPlaceholders(child, occurrence);
        }
    } else if (json.is_string()) {
        auto& text = json.get_ref<std::string&>();
        // Goes on one character after the brace, not after the closing one, so "{x{n}" still gets
        // its number filled in.
        for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
            const auto close = text.find('}', open);
            if (close == std::string::npos) {
                break;
            }
            if (const auto value =
                    FillPlaceholder(std::string_view(text).substr(open + 1, close - open - 1), occurrence)) {
                text.replace(open, close - open + 1, *value);
            }
        }
    }
}

void AppendOccurrences(Json& array, const Json& entry, DateTime now) {
    const auto rule = protocol::FromJson<RepeatRule>(entry.at(kRepeatKey));
    // A positive period also keeps the divisions below from dividing by zero.
    if (rule.everyDays <= 0 || rule.from == DateTime::MinValue()) {
        throw JsonError("needs \"from\" and a positive \"everyDays\"", kRepeatKey);
    }
    const std::int64_t period = rule.everyDays * TimeSpan::kTicksPerDay;
    const std::int64_t elapsed = (now - rule.from).Ticks;
    // Rounds down, where C++ division rounds towards zero. With a period of 7 days, day 10 gives
    // 1, and the copies start on days 0, 7 and 14; one day before `from` gives -1 instead of 0.
    const std::int64_t present = elapsed / period - (elapsed % period < 0 ? 1 : 0);
    for (std::int64_t number = present - 1; number <= present + 1; ++number) {
        Json occurrence = entry;
        occurrence.erase(kRepeatKey);
        FillPlaceholders(occurrence, {number, rule.from + TimeSpan{number * period}});
        array.push_back(std::move(occurrence));
    }
}

void ExpandInPlace(Json& json, DateTime now) {
    if (!json.is_structured()) {
        return;
    }
    // The loop below takes repeating array elements out before it recurses, so a rule seen here
    // belongs to the root or to a member of an object.
    if (json.is_object() && json.contains(kRepeatKey)) {
        throw JsonError("only an element of an array can repeat", kRepeatKey);
    }
    // An array is rebuilt because one element may become three; the members of an object are
    // changed where they are.
    Json elements = Json::array();
    for (auto& [key, child] : json.items()) {
        try {
            if (json.is_array() && child.contains(kRepeatKey)) {
                AppendOccurrences(elements, child, now);
                continue;
            }
            ExpandInPlace(child, now);
        } catch (const JsonError& error) {
            throw error.Under(key);
        }
        if (json.is_array()) {
            elements.push_back(std::move(child));
        }
    }
    if (json.is_array()) {
        json = std::move(elements);
    }
}

}  // namespace

Json ExpandSchedules(const Json& document, DateTime now) {
    // Works on a copy, so the caller's document keeps its rules and can be expanded again for a
    // later time.
    Json expanded = document;
    ExpandInPlace(expanded, now);
    return expanded;
}

}  // namespace server
