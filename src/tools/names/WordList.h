#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// The entries of word lists, matched as they stand: case-sensitive and untrimmed.
class WordList {
public:
    /// Adds the comma-separated entries. Empty ones are skipped, as they would match every text.
    void Add(std::string_view entries);

    bool HasEntry(std::string_view text) const;
    bool OccursIn(std::string_view text) const;
    /// Masks every occurrence, entry by entry, with one mask character for each character.
    std::string Mask(std::string text, std::string_view maskCharacter) const;

private:
    std::vector<std::string> _entries;
};

}  // namespace tools
