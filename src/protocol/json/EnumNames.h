#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives the members of an enumeration their names. Write it after the enumeration, in the same namespace:
/// `DESCRIBE_ENUM(CardType, Punch, Kick)`. Boost.Describe's own macro stops at 52 members, which two of ours pass.
#define DESCRIBE_ENUM(Enum, ...)                                               \
    [[maybe_unused]] inline const ::protocol::EnumTable& DescribeEnum(Enum) {  \
        using enum Enum;                                                       \
        static const ::protocol::EnumTable table({__VA_ARGS__}, #__VA_ARGS__); \
        return table;                                                          \
    }

namespace protocol {

/// The members of one enumeration, in declaration order.
class EnumTable {
public:
    template <class Enum>
    EnumTable(std::initializer_list<Enum> members, std::string_view names) : _names(SplitNames(names)) {
        for (const Enum member : members) _values.push_back(static_cast<std::int64_t>(member));
    }

    /// A value without a name gives its number.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    const std::vector<std::int64_t>& Values() const { return _values; }

private:
    static std::vector<std::string> SplitNames(std::string_view names);

    std::vector<std::string> _names;
    std::vector<std::int64_t> _values;
};

template <class T>
concept NamedEnum = requires(T value) {
    DescribeEnum(value);
};

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

/// The member with exactly this name.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> members;
    for (const std::int64_t value : DescribeEnum(Enum{}).Values()) members.push_back(static_cast<Enum>(value));
    return members;
}

}  // namespace protocol

/// Formats and logs show a described enumeration by name.
template <protocol::NamedEnum Enum>
struct fmt::formatter<Enum, char> : fmt::formatter<fmt::string_view> {
    auto format(Enum value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(protocol::EnumName(value), context);
    }
};
