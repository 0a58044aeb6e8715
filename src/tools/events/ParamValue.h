#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "protocol/json/Json.h"

namespace tools {

/// One value of a game event or of a trigger's requirement: absent, a flag, a whole number, a text or an enumerator.
class ParamValue {
public:
    ParamValue() = default;
    ParamValue(bool value) : _value(value) {}
    ParamValue(int value) : _value(value) {}
    ParamValue(std::string value) : _value(std::move(value)) {}
    ParamValue(std::string_view value) : _value(std::string(value)) {}
    ParamValue(const char* value) : _value(std::string(value)) {}

    template <protocol::NamedEnum E>
    ParamValue(E value) : _value(Enumerator{typeid(E), static_cast<int>(value), &DescribeEnum(value)}) {}

    bool HasValue() const { return !std::holds_alternative<std::monostate>(_value); }

    /// The form in which values are matched: digits, "True" or "False", the enumerator's name, or the text itself.
    std::string ToString() const;

    /// Nothing when the value is absent or of another type.
    template <class T>
    std::optional<T> As() const {
        if constexpr (std::is_enum_v<T>) {
            const auto* held = std::get_if<Enumerator>(&_value);
            return held && held->type == typeid(T) ? std::optional(static_cast<T>(held->number)) : std::nullopt;
        } else {
            const auto* held = std::get_if<T>(&_value);
            return held ? std::optional(*held) : std::nullopt;
        }
    }

    protocol::Json WriteJson() const;
    void ReadJson(const protocol::Json& json);

private:
    struct Enumerator {
        std::type_index type;
        int number;
        const protocol::EnumTable* names;
    };

    std::variant<std::monostate, bool, int, std::string, Enumerator> _value;
};

}  // namespace tools
