#pragma once

#include <string>

#include "protocol/time/DateTime.h"

namespace player {

/// The key under which both copies of the saved game say when they were made.
inline constexpr const char* c_timeStamp = "TimeStamp";

inline std::string FormatTimeStamp(protocol::DateTime time) {
    return protocol::DateTime{time.Ticks - time.Ticks % protocol::TimeSpan::kTicksPerSecond}.ToIso();
}

/// A missing or unreadable stamp is the zero date.
inline protocol::DateTime ParseTimeStamp(const std::string& text) {
    return protocol::DateTime::ParseIso(text).value_or(protocol::DateTime::MinValue());
}

}  // namespace player
