#pragma once

#include <QObject>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Local entries by key, in one file of the data folder, with a check of their text. A damaged file is set aside and
/// reported, also when it is still valid JSON.
///
/// The changes of a frame are put on disk by a thread of the global pool, so that a frame never waits for the disk;
/// the object waits for that write when it goes, and Flush waits for it too.
class Preferences : public QObject {
public:
    /// The player's id, kept beside the save so that a server that has lost the account can give the same id again.
    static constexpr const char* c_playerIdKey = "PlayerID";
    /// The player's display name, which otherwise only the server keeps.
    static constexpr const char* c_displayNameKey = "DisplayName";
    /// The most changes that the server has said it holds for the player. It is on disk no later than what the game
    /// made of them, so a server that says fewer has lost some.
    static constexpr const char* c_serverCommitsKey = "ServerCommits";

    explicit Preferences(std::filesystem::path file);
    ~Preferences() override;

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
    /// Moves the file, with every change made so far, out of the way as FILE.WHY-N and returns where it went; the
    /// entries stay, and are written anew at the end of the frame. Empty, with an error log, when it cannot be moved.
    std::filesystem::path SetAside(std::string_view why);

    /// Every change is written at the end of its frame, all in one go. This writes now, for what must be on disk
    /// before something else happens.
    void Flush();

private:
    struct Writer;

    /// Hands the changes of this frame to the writer.
    void WriteLater();

    std::filesystem::path _file;
    std::unique_ptr<Writer> _writer;
    std::map<std::string, std::string> _entries;
    bool _changed = false;
};

}  // namespace platform
