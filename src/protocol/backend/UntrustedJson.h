#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/json/Json.h"

namespace protocol {

/// Parses JSON that a stranger sent. Besides malformed text it refuses what would be costly or unsafe to hold: deep
/// nesting, thousands of members, and the character NUL.
std::optional<Json> ParseUntrusted(std::string_view text);

/// The record that a stranger's text holds, or nothing when it holds none.
template <class Record>
std::optional<Record> ReadUntrusted(std::string_view text) {
    const std::optional<Json> json = ParseUntrusted(text);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    try {
        return FromJson<Record>(*json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace protocol
