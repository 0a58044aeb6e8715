#pragma once

#include <QObject>
#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// Local entries by key, in one file of the data folder. A damaged file is set aside and reported.
class Preferences : public QObject {
public:
    explicit Preferences(std::filesystem::path file);

    /// The game's preferences. Each server has its own, so clearing them never costs the progress made on another.
    static Preferences& Instance();
    /// What belongs to the device and outlives DeleteAll: the language, permissions, the stand-ins' records.
    static Preferences& OfDevice();

    bool HasKey(const std::string& key) const { return _entries.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Every change is written at the end of its frame, all in one go. This writes now, for what must be on disk
    /// before something else happens.
    void Flush();

private:
    std::filesystem::path _file;
    std::map<std::string, std::string> _entries;
    bool _changed = false;
};

}  // namespace platform
