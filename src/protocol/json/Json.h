#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "protocol/json/EnumNames.h"
#include "protocol/json/OrderedMap.h"

/// The mapping between records and JSON.
///
/// A record lists its fields once, with `BOOST_DESCRIBE_STRUCT` (or `BOOST_DESCRIBE_CLASS` for private ones). Missing
/// and unknown keys are ignored, and so is null for a field that cannot be absent. Enumerations are written as numbers
/// and read as numbers or names; as map keys they are names. A type with an encoding of its own has the members
/// `Json WriteJson() const` and `void ReadJson(const Json&)`.
namespace protocol {

using Json = nlohmann::ordered_json;

/// A document that does not fit its record. `what()` names the key: "Cards.Jab.cost: expected a whole number".
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string reason, std::string path = {});

    /// The same fault, seen from the object or array that holds `key`.
    JsonError Under(const std::string& key) const;

private:
    std::string _reason;
    std::string _path;
};

/// Throws JsonError for text that is not JSON or is nested unreasonably deep.
Json ParseJson(std::string_view text);
/// Throws JsonError, naming the file.
Json ReadJsonFile(const std::filesystem::path& file);
/// Compact text. Invalid UTF-8 is replaced, never thrown about.
std::string DumpJson(const Json& json);

template <class T>
Json ToJson(const T& value);
/// Reads over `value`. Throws JsonError.
template <class T>
void ReadJson(const Json& json, T& value);

/// Throws JsonError.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(ToJson(value));
}

/// Throws JsonError.
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

namespace detail {

template <class T>
concept SelfMapped = requires(T value, const Json& json) {
    value.ReadJson(json);
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Pointer = requires {
    typename T::element_type;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Sequence = requires(T values) {
    values.insert(values.end(), std::declval<typename T::value_type>());
};
template <class T>
concept FixedArray = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

using Reader = void (*)(const Json&, void*);

// Out of line, so that a record's mapping compiles to little more than a list of calls.
bool ReadBool(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest);
double ReadNumber(const Json& json);
std::string ReadText(const Json& json);
std::int64_t ReadEnum(const Json& json, const EnumTable& table);
std::int64_t ReadKey(const std::string& key, const EnumTable* table);
const Json::array_t& ReadArray(const Json& json);
const Json::object_t& ReadObject(const Json& json);
void ReadUnder(const std::string& key, const Json& json, Reader reader, void* value);
void ReadField(const Json& object, const char* name, Reader reader, void* value);
Json WriteFloat(float value);
void AddField(Json& object, std::string name, Json value);

template <class T>
void ReadErased(const Json& json, void* value) {
    ReadJson(json, *static_cast<T*>(value));
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
Key KeyFromText(const std::string& text) {
    if constexpr (NamedEnum<Key>) {
        return static_cast<Key>(ReadKey(text, &DescribeEnum(Key{})));
    } else if constexpr (std::is_integral_v<Key>) {
        return static_cast<Key>(ReadKey(text, nullptr));
    } else {
        return text;
    }
}

template <class T>
T ReadWhole(const Json& json) {
    constexpr auto highest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    return static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), static_cast<std::int64_t>(highest)));
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::same_as<T, Json>) {
        return value;
    } else if constexpr (detail::SelfMapped<T>) {
        return value.WriteJson();
    } else if constexpr (std::same_as<T, float>) {
        return detail::WriteFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view>) {
        return value;
    } else if constexpr (detail::Optional<T> || detail::Pointer<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::Map<T>) {
        Json object(Json::value_t::object);
        for (const auto& [key, entry] : value) detail::AddField(object, detail::KeyText(key), ToJson(entry));
        return object;
    } else if constexpr (detail::Sequence<T> || detail::FixedArray<T>) {
        Json array(Json::value_t::array);
        for (const typename T::value_type& element : value) array.push_back(ToJson(element));
        return array;
    } else {
        Json object(Json::value_t::object);
        [&]<template <class...> class List, class... Field>(List<Field...>) {
            (detail::AddField(object, Field::name, ToJson(value.*Field::pointer)), ...);
        }(detail::Fields<T>{});
        return object;
    }
}

template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (detail::Optional<T>) {
        value = json.is_null() ? T() : T(FromJson<typename T::value_type>(json));
    } else if constexpr (detail::Pointer<T>) {
        auto target = json.is_null() ? nullptr : std::make_unique<std::remove_const_t<typename T::element_type>>();
        if (target) ReadJson(json, *target);
        value = std::move(target);
    } else if (json.is_null()) {
        return;
    } else if constexpr (detail::SelfMapped<T>) {
        value.ReadJson(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = detail::ReadBool(json);
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(detail::ReadEnum(json, DescribeEnum(value)));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadWhole<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        value = detail::ReadWhole<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(detail::ReadNumber(json));
    } else if constexpr (std::same_as<T, std::string>) {
        value = detail::ReadText(json);
    } else if constexpr (detail::Map<T>) {
        value.clear();
        for (const auto& [key, entry] : detail::ReadObject(json)) {
            detail::ReadUnder(key, entry, detail::ReadErased<typename T::mapped_type>,
                              &value[detail::KeyFromText<typename T::key_type>(key)]);
        }
    } else if constexpr (detail::Sequence<T>) {
        value.clear();
        for (const Json& entry : detail::ReadArray(json)) {
            typename T::value_type element{};
            detail::ReadUnder(std::to_string(value.size()), entry, detail::ReadErased<decltype(element)>, &element);
            value.insert(value.end(), std::move(element));
        }
    } else if constexpr (detail::FixedArray<T>) {
        const auto& entries = detail::ReadArray(json);
        if (entries.size() != value.size()) throw JsonError(fmt::format("expected {} entries", value.size()));
        for (std::size_t index = 0; index < value.size(); ++index) ReadJson(entries[index], value[index]);
    } else {
        detail::ReadObject(json);
        [&]<template <class...> class List, class... Field>(List<Field...>) {
            (detail::ReadField(json, Field::name,
                               detail::ReadErased<std::remove_reference_t<decltype(value.*Field::pointer)>>,
                               &(value.*Field::pointer)),
             ...);
        }(detail::Fields<T>{});
    }
}

}  // namespace protocol
