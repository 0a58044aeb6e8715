#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace player {

class SaveOwner;

/// The upload groups. A field without a tag travels in the first.
inline constexpr const char* c_playerData = "PlayerData";
inline constexpr const char* c_publicProfile = "PublicProfile";
inline constexpr const char* c_stats = "Stats";
inline constexpr const char* c_currencies = "Currencies";

/// One saved field of one live object.
struct ReflectionEntry {
    const SaveOwner* owner = nullptr;
    std::string name;
    std::string tag;
    std::string DictionaryKey;  ///< The save key: the owner's type name, a dot and the field's name.
    std::function<protocol::Json()> get;
    std::function<void(const protocol::Json&)> set;

    std::string Group() const { return tag.empty() ? c_playerData : tag; }
    /// The field's value as compact JSON text.
    std::string GetFieldValue() const;
    /// Throws protocol::JsonError when the text is not a value of the field's type.
    void SetFieldValue(const std::string& jsonText) const;
};

using ReflectionEntries = std::vector<ReflectionEntry>;

/// Gives the stored JSON text of a save key, or none when the copy lacks it.
using StoredValues = std::function<std::optional<std::string>(const std::string& key)>;

/// Reads every stored value or none: when one is damaged it logs that, puts all fields back and returns false.
bool ReadAllOrNone(const ReflectionEntries& entries, const StoredValues& stored, std::string_view copyName);

}  // namespace player
