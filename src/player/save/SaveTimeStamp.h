#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "protocol/time/DateTime.h"

namespace player {

/// The key under which both copies of the saved game say when they were made.
inline constexpr const char* c_timeStamp = "TimeStamp";
/// The key under which both copies say how many of the server's changes the game had seen when it made them. Unlike the
/// time stamp, no clock set back, time zone or copied folder can make an older copy say more.
inline constexpr const char* c_commitsSeen = "CommitsSeen";

inline std::string FormatTimeStamp(protocol::DateTime time) {
    return protocol::DateTime{time.Ticks - time.Ticks % protocol::TimeSpan::kTicksPerSecond}.ToIso();
}

/// A missing or unreadable stamp is the zero date.
inline protocol::DateTime ParseTimeStamp(const std::string& text) {
    return protocol::DateTime::ParseIso(text).value_or(protocol::DateTime::MinValue());
}

/// None for a copy made before copies counted, or by a game that the server told no count.
inline std::optional<std::int64_t> ParseCommitsSeen(const std::string& text) {
    std::int64_t commits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), commits);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return commits;
}

}  // namespace player
