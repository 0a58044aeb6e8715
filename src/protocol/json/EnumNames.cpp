/*
 * Looks members up by linear search in two vectors matched by index, so of two members with one
 * value the earlier gives the name.
 */
#include "protocol/json/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace protocol {

std::string EnumTable::NameOf(std::int64_t value) const {
    const auto found = std::ranges::find(_values, value);
    return found == _values.end() ? std::to_string(value) : _names[found - _values.begin()];
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? std::nullopt : std::optional(_values[found - _names.begin()]);
}

// The list as written, "None = -1, Start": each name ends at its initialiser.
std::vector<std::string> EnumTable::SplitNames(std::string_view names) {
    // Starts with one empty name for the letters before the first comma. A comma opens the next
    // name, so an initialiser must contain none itself.
    std::vector<std::string> split(1);
    bool inInitialiser = false;
    for (const char letter : names) {
        if (letter == ',') {
            split.emplace_back();
            inInitialiser = false;
        } else if (letter == '=') {
            inInitialiser = true;
        } else if (!inInitialiser && !std::isspace(static_cast<unsigned char>(letter))) {
            split.back() += letter;
        }
    }
    return split;
}

}  // namespace protocol
