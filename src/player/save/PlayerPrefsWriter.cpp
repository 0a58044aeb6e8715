/*
 * Keeps each field as JSON text under its own save key in the shared preferences; writes replace
 * single values, while reads go through ReadAllOrNone, so a damaged text leaves the fields as they
 * were.
 */
#include "player/save/PlayerPrefsWriter.h"

#include <spdlog/spdlog.h>

#include "platform/device/Preferences.h"

namespace player {

void PlayerPrefsWriter::WriteToPersistance(const ReflectionEntries& entries) {
    for (const ReflectionEntry& entry : entries) Write(entry.DictionaryKey, entry.GetFieldValue());
}

void PlayerPrefsWriter::Write(const std::string& key, const std::string& jsonText) {
    platform::Preferences::Instance().SetString(key, jsonText);
}

void PlayerPrefsWriter::Flush() {
    platform::Preferences::Instance().Flush();
}

bool PlayerPrefsWriter::TryRead(const ReflectionEntries& entries) {
    const auto stored = [](const std::string& key) -> std::optional<std::string> {
        const auto& preferences = platform::Preferences::Instance();
        // An absent key gives none, which ReadAllOrNone skips: that field keeps its value, and the
        // read succeeds even when no key is stored.
        return preferences.HasKey(key) ? std::optional(preferences.GetString(key)) : std::nullopt;
    };
    if (!ReadAllOrNone(entries, stored, "local copy of the saved game")) return false;
    spdlog::info("Loaded Data");
    return true;
}

}  // namespace player
