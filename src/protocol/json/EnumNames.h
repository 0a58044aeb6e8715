#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a scoped enumeration and gives its members their names from the one list, so that a member cannot be
/// added without its name. Write it where the enumeration belongs, with the members as in an `enum class` body:
/// `NAMED_ENUM(CardType, Punch, Kick = 3)`. Each member's value is read back through `EnumMemberValue`, which lets
/// the list's own `= value` initialisers be evaluated as no-ops.
#define NAMED_ENUM(Enum, ...)                                                                             \
    enum class Enum { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] inline const ::protocol::EnumTable& DescribeEnum(Enum) {                             \
        using enum Enum;                                                                                  \
        using NamedEnumType = Enum;                                                                       \
        static const ::protocol::EnumTable table(                                                         \
            std::initializer_list<Enum>{PROTOCOL_ENUM_FOR_EACH(PROTOCOL_ENUM_MEMBER_VALUE, __VA_ARGS__)}, \
            #__VA_ARGS__);                                                                                \
        return table;                                                                                     \
    }

#define PROTOCOL_ENUM_MEMBER_VALUE(member) \
    static_cast<NamedEnumType>((::protocol::EnumMemberValue<NamedEnumType>)member)

// Applies a macro to each of up to 256 arguments, comma-separated: every rescan of PROTOCOL_ENUM_EXPAND takes one
// further step.
#define PROTOCOL_ENUM_FOR_EACH(macro, ...) \
    __VA_OPT__(PROTOCOL_ENUM_EXPAND(PROTOCOL_ENUM_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define PROTOCOL_ENUM_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, PROTOCOL_ENUM_FOR_EACH_AGAIN PROTOCOL_ENUM_PARENS(macro, __VA_ARGS__))
#define PROTOCOL_ENUM_FOR_EACH_AGAIN() PROTOCOL_ENUM_FOR_EACH_STEP
#define PROTOCOL_ENUM_PARENS ()
#define PROTOCOL_ENUM_EXPAND(...) \
    PROTOCOL_ENUM_EXPAND4(PROTOCOL_ENUM_EXPAND4(PROTOCOL_ENUM_EXPAND4(PROTOCOL_ENUM_EXPAND4(__VA_ARGS__))))
#define PROTOCOL_ENUM_EXPAND4(...) \
    PROTOCOL_ENUM_EXPAND3(PROTOCOL_ENUM_EXPAND3(PROTOCOL_ENUM_EXPAND3(PROTOCOL_ENUM_EXPAND3(__VA_ARGS__))))
#define PROTOCOL_ENUM_EXPAND3(...) \
    PROTOCOL_ENUM_EXPAND2(PROTOCOL_ENUM_EXPAND2(PROTOCOL_ENUM_EXPAND2(PROTOCOL_ENUM_EXPAND2(__VA_ARGS__))))
#define PROTOCOL_ENUM_EXPAND2(...) \
    PROTOCOL_ENUM_EXPAND1(PROTOCOL_ENUM_EXPAND1(PROTOCOL_ENUM_EXPAND1(PROTOCOL_ENUM_EXPAND1(__VA_ARGS__))))
#define PROTOCOL_ENUM_EXPAND1(...) __VA_ARGS__

namespace protocol {

/// One member of a `NAMED_ENUM` list, `Kick` or `Kick = 3`: the cast takes the member, and the assignment, which
/// only the initialiser's form gives, changes nothing.
template <class Enum>
struct EnumMemberValue {
    Enum value;

    constexpr explicit EnumMemberValue(Enum member) : value(member) {}
    template <class Initialiser>
    constexpr const EnumMemberValue& operator=(const Initialiser&) const {
        return *this;
    }
    constexpr explicit operator Enum() const { return value; }
};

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
