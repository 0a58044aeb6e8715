#pragma once

// Kept with the utilities; the game reads names with `protocol::ParseEnum` and does not call it.

#include <optional>
#include <string>

#include "protocol/json/Json.h"

namespace tools {

struct SystemExtensions {
    /// The enumerator with exactly that name, if there is one.
    template <class E>
    static std::optional<E> ParseEnum(const std::string& text) {
        return protocol::ParseEnum<E>(text);
    }
};

struct ObjectExtensions {
    /// A deep copy of what the value's JSON form holds.
    template <class T>
    static T Clone(const T& value) {
        return protocol::FromJson<T>(protocol::ToJson(value));
    }
};

}  // namespace tools
