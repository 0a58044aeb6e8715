/*
 * Splits comma-separated text into entries and compares them byte by byte with a text, as a whole
 * or anywhere inside it.
 */
#include "tools/names/WordList.h"

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>

namespace tools {

void WordList::Add(std::string_view entries) {
    while (!entries.empty()) {
        const std::string_view entry = entries.substr(0, entries.find(','));
        if (!entry.empty()) {
            _entries.emplace_back(entry);
        }
        // Removes the entry and its comma; the last entry has no comma, hence the limit.
        entries.remove_prefix(std::min(entry.size() + 1, entries.size()));
    }
}

bool WordList::HasEntry(std::string_view text) const {
    return std::ranges::find(_entries, text) != _entries.end();
}

bool WordList::OccursIn(std::string_view text) const {
    return std::ranges::any_of(_entries, [&](const std::string& entry) { return text.find(entry) != text.npos; });
}

std::string WordList::Mask(std::string text, std::string_view maskCharacter) const {
    // Entries are applied in the order they were added, each to the result of the one before:
    // after "cat" has masked "catalog" to "***alog", an entry "catalog" no longer matches.
    for (const std::string& entry : _entries) {
        std::string mask;
        for (const char byte : entry) {
            // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so a two-byte
            // "é" gets one mask character.
            const bool continuesCharacter = (byte & 0xC0) == 0x80;
            mask += continuesCharacter ? "" : maskCharacter;
        }
        boost::algorithm::replace_all(text, entry, mask);
    }
    return text;
}

}  // namespace tools
