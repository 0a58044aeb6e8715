#pragma once

#include <filesystem>

#include "player/save/IPersistanceWriter.h"

namespace player {

/// A text dump for debugging: one "key;value" line per field.
class LocalFileWriter : public IPersistanceWriter {
public:
    explicit LocalFileWriter(std::filesystem::path filePathAndName) : _filePathAndName(std::move(filePathAndName)) {}

    /// Rewrites the whole file.
    void WriteToPersistance(const ReflectionEntries& entries) override;
    void Flush() override {}
    /// Removes the entries that the dump lacks. An unreadable file changes nothing.
    void ReadFromPersistance(ReflectionEntries& entries) override;

private:
    std::filesystem::path _filePathAndName;
};

}  // namespace player
