#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "player/save/IPersistanceWriter.h"
#include "player/save/SaveOwner.h"
#include "tools/services/Singleton.h"

namespace player {

/// Saves and loads the marked fields of every SaveOwner. Requests are merged and written at the end of the frame.
class SaveDataManager : public engine::Component, public tools::Singleton<SaveDataManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SaveDataManager();
    ~SaveDataManager() override;

    engine::Event<> OnSaveSucceeded;
    engine::Event<std::string> OnSaveFailed;  ///< With the error's message.
    engine::Event<> OnLoadSucceeded;
    engine::Event<std::string> OnLoadFailed;  ///< With the error's name.

    void PartialSave(const SaveOwner& owner, const std::string& changedObjectName);
    void PartialSave(const SaveOwner& owner);
    /// Writes every registered field now.
    void Save();
    /// Puts the pending requests on disk now, for what must be there before a request is sent.
    void Commit();
    /// Writes the pending requests and uploads at once.
    void Flush();

    /// Reads every registered field. The default writer ends with OnLoadSucceeded or OnLoadFailed.
    void Load();
    void PartialLoad(const SaveOwner& owner);
    /// A load has ended, in success or failure.
    bool LoadComplete() const { return _loadComplete; }
    /// The fields hold the player's saved game.
    bool HasLoaded() const { return _hasLoaded; }

    void SetPersistanceWriter(std::shared_ptr<IPersistanceWriter> writer);
    void RecoverPersistanceWriter();

    /// Erases the player's progress here and on the backend, then quits.
    void DeleteProfile();

protected:
    void Start() override;

private:
    struct PendingSave {
        const SaveOwner* owner;
        std::optional<std::vector<std::string>> names;  // None stands for the whole object.
    };

    PendingSave& PendingSaveOf(const SaveOwner& owner);
    void ResolvePartialSaves();
    void Forget(const SaveOwner& owner);
    void SaveBeforeQuit();
    void Write(const PendingSave& request);
    void Register(const ReflectionEntries& entries);
    void RegisterLiveOwners();

    ReflectionEntries _taggedFields;
    std::shared_ptr<IPersistanceWriter> _originalWriter;
    std::shared_ptr<IPersistanceWriter> _persistanceWriter;
    std::vector<PendingSave> _partialSaves;
    bool _loadComplete = false;
    bool _hasLoaded = false;
    bool _profileDeleted = false;  // What the fields still hold must then reach neither disk nor server.
};

}  // namespace player
