#pragma once

#include <map>
#include <optional>

#include "engine/routines/Routine.h"
#include "player/save/CloudUploader.h"
#include "player/save/IPersistanceWriter.h"
#include "player/save/PlayerPrefsWriter.h"

namespace player {

/// The game's writer: a local copy written at once and a cloud copy uploaded later. A load takes the better of the two.
/// Until a load has succeeded it writes nothing, since initial values would replace the player's game.
class PlayFabWriter : public IPersistanceWriter {
public:
    explicit PlayFabWriter(SaveDataManager& manager) : _manager(manager), _uploader(manager) {}

    void WriteToPersistance(const ReflectionEntries& entries) override;
    void EndBatch() override;
    void Flush() override;
    void FlushBeforeQuit() override;
    bool IsFlushing() const override { return _uploader.IsUploading(); }
    /// Ends with the manager's OnLoadSucceeded or OnLoadFailed, and may be tried again after a failure.
    void ReadFromPersistance(ReflectionEntries& entries) override;

    /// What a copy says of itself, as texts: when it was made, and how many of the server's changes it had seen.
    struct CopyStamp {
        std::string time;
        std::string commitsSeen;
    };
    /// Whether the cloud copy is ahead of the local one. The copy that has seen more of the server's changes is,
    /// whatever the clocks said; only where both have seen as many, or one does not say, does the later time stamp win,
    /// by more than a minute.
    static bool IsCloudCopyNewer(const CopyStamp& cloud, const CopyStamp& local, const std::string& latestGameVersion);

private:
    /// The local copy, with the groups that are not part of the cloud document fetched again when it lacks them.
    enum class Copy { Local, LocalAndServerGroups, Cloud };
    using UserData = std::map<std::string, std::string>;
    using Failure = std::optional<protocol::PlayFabError>;

    engine::Routine Read(ReflectionEntries entries);
    std::optional<Copy> ReadBestCopy(const ReflectionEntries& entries, UserData userData);
    bool RetrieveSaveLocally(const ReflectionEntries& entries);
    static Copy TakeWhatTheLocalCopyLacks(const ReflectionEntries& entries, const std::string& playerData);
    bool StartAnew(bool reset);
    static engine::Routine RestoreOnBackend(Failure& failure, bool restoresName, bool restoresBalances);
    bool RetrieveSaveFromCloud(const ReflectionEntries& entries, const std::string& playerData);
    static engine::Routine ReadFromCloudPersistance(Failure& failure);

    SaveDataManager& _manager;
    PlayerPrefsWriter _playerPrefsWriter;
    CloudUploader _uploader;
    bool _hasLoaded = false;
};

}  // namespace player
