/*
 * Turns fields into JSON text and back through their get and set callbacks, and undoes a read of
 * several fields when one text is damaged.
 */
#include "player/save/ReflectionEntry.h"

#include <spdlog/spdlog.h>

namespace player {

std::string ReflectionEntry::GetFieldValue() const {
    return protocol::DumpJson(get());
}

void ReflectionEntry::SetFieldValue(const std::string& jsonText) const {
    set(protocol::ParseJson(jsonText));
}

bool ReadAllOrNone(const ReflectionEntries& entries, const StoredValues& stored, std::string_view copyName) {
    std::vector<std::pair<const ReflectionEntry*, protocol::Json>> replaced;
    for (const ReflectionEntry& entry : entries) {
        const auto text = stored(entry.DictionaryKey);
        if (!text) continue;
        // Recorded before the set, so a field whose own set throws is put back too: with five
        // texts and the third damaged, three fields are restored and two were never touched.
        replaced.emplace_back(&entry, entry.get());
        try {
            entry.SetFieldValue(*text);
        } catch (const protocol::JsonError& error) {
            spdlog::warn("The {} is damaged at {}: {}", copyName, entry.DictionaryKey, error.what());
            for (const auto& [changed, value] : replaced) changed->set(value);
            return false;
        }
    }
    return true;
}

}  // namespace player
