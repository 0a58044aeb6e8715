#pragma once

#include "player/save/IPersistanceWriter.h"

namespace player {

/// The local copy: one entry of the device's preferences for each field.
class PlayerPrefsWriter : public IPersistanceWriter {
public:
    void WriteToPersistance(const ReflectionEntries& entries) override;
    /// Commits the preferences to disk.
    void Flush() override;
    void ReadFromPersistance(ReflectionEntries& entries) override { TryRead(entries); }

    void Write(const std::string& key, const std::string& jsonText);
    /// False, with nothing changed, when the copy is damaged.
    bool TryRead(const ReflectionEntries& entries);
};

}  // namespace player
