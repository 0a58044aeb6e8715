/*
 * Dumps the saved fields to a text file, one "key;value" line each, and reads them back. Reading
 * first collects the lines in a map, then hands them to ReadAllOrNone, and drops entries without a
 * line only if that succeeds.
 */
#include "player/save/LocalFileWriter.h"

#include <fstream>
#include <map>
#include <spdlog/spdlog.h>

namespace player {

void LocalFileWriter::WriteToPersistance(const ReflectionEntries& entries) {
    // Opening the file this way discards its former content, so the entries must be the full set
    // to keep.
    std::ofstream file(_filePathAndName);
    for (const ReflectionEntry& entry : entries) file << entry.DictionaryKey << ';' << entry.GetFieldValue() << '\n';
    // Closing writes out what is still buffered, so a failure there also shows in the check below.
    file.close();
    if (file) {
        spdlog::info("Saved Data to file \"{}\"", _filePathAndName.string());
    } else {
        spdlog::error("The save dump \"{}\" could not be written", _filePathAndName.string());
    }
}

void LocalFileWriter::ReadFromPersistance(ReflectionEntries& entries) {
    std::ifstream file(_filePathAndName);
    if (!file) {
        spdlog::error("The save dump \"{}\" could not be read", _filePathAndName.string());
        return;
    }
    std::map<std::string, std::string> dump;
    for (std::string line; std::getline(file, line);) {
        // Only the first semicolon splits, so "a;b;c" gives key "a" and value "b;c". Keys must
        // therefore hold none, and neither part may hold a line break. Lines without one are
        // skipped.
        if (const auto split = line.find(';'); split != std::string::npos) {
            // If a key occurs twice, its first line counts.
            dump.try_emplace(line.substr(0, split), line.substr(split + 1));
        }
    }

    const auto stored = [&dump](const std::string& key) {
        return dump.contains(key) ? std::optional(dump.at(key)) : std::nullopt;
    };
    if (!ReadAllOrNone(entries, stored, "save dump")) return;
    std::erase_if(entries, [&dump](const ReflectionEntry& entry) { return !dump.contains(entry.DictionaryKey); });
    spdlog::info("Loaded Data");
}

}  // namespace player
