/*
 * Turns the text of a lobby filter into a list of inclusive integer ranges, then tests a room's
 * properties against it. `Parse` eats the text from the front and fails if anything is left over.
 */
#include "server/realtime/LobbyFilter.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

/// Takes `words` and the integer after them off the front of `text`.
bool TakeFilterNumber(std::string_view& text, std::string_view words, std::int32_t& number) {
    if (!text.starts_with(words)) {
        return false;
    }
    // `from_chars` takes a minus sign but no leading space or plus, and reports a number too large
    // for 32 bits as an error. After a failure `text` may be partly eaten, so the caller must give
    // up.
    const auto [end, error] = std::from_chars(text.data() + words.size(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc();
}

}  // namespace

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
    LobbyFilter filter;
    if (text.empty()) {
        // No ranges means that every room is accepted.
        return filter;
    }
    const bool hasRange = text.starts_with("C0");
    if (hasRange) {
        Range range{"C0"};
        // "C0 BETWEEN 100 AND 200 AND C1 = 3" leaves " AND 200 AND C1 = 3", then " AND C1 = 3",
        // and gives the ranges 100 to 200 and 3 to 3.
        if (!TakeFilterNumber(text, "C0 BETWEEN ", range.lowest) || !TakeFilterNumber(text, " AND ", range.highest)) {
            return std::nullopt;
        }
        filter._ranges.push_back(range);
    }
    std::int32_t wanted = 0;
    if (!TakeFilterNumber(text, hasRange ? " AND C1 = " : "C1 = ", wanted) || !text.empty()) {
        return std::nullopt;
    }
    filter._ranges.push_back({"C1", wanted, wanted});
    return filter;
}

bool LobbyFilter::Accepts(const protocol::Json& roomProperties) const {
    return std::ranges::all_of(_ranges, [&](const Range& range) {
        const auto value = roomProperties.find(range.property);
        // A property that is missing or not stored as an integer fails, even 3.0 for 3. Doubles
        // hold every 32-bit bound exactly.
        return value != roomProperties.end() && value->is_number_integer() && value->get<double>() >= range.lowest &&
               value->get<double>() <= range.highest;
    });
}

}  // namespace server
