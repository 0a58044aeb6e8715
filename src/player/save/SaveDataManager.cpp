#include "player/save/SaveDataManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "platform/device/Preferences.h"
#include "player/backend/PlayFabManager.h"
#include "player/save/PlayFabWriter.h"
#include "tools/scenes/TransitionManager.h"

namespace player {

SaveDataManager::SaveDataManager()
    : _originalWriter(std::make_shared<PlayFabWriter>(*this)), _persistanceWriter(_originalWriter) {
    SaveOwner::OnOwnerDestroyed.Subscribe(this, &SaveDataManager::Forget);
    OnLoadSucceeded.Subscribe(this, [this] { _loadComplete = _hasLoaded = true; });
    OnLoadFailed.Subscribe(this, [this](const std::string& error) {
        spdlog::error("Load Failed: {}", error);
        _loadComplete = true;
    });
    engine::Runtime::Current().OnQuit.Subscribe(this, &SaveDataManager::SaveBeforeQuit);
    // Late enough for what the frame's last routines change, as a fight that ends at the end of its frame, to be
    // written in that frame, so that a kill before the next one loses none of it.
    engine::Runtime::Current().OnFrameSettled.Subscribe(this, &SaveDataManager::ResolvePartialSaves);
}

SaveDataManager::~SaveDataManager() = default;

void SaveDataManager::Start() {
    RegisterLiveOwners();
}

SaveDataManager::PendingSave& SaveDataManager::PendingSaveOf(const SaveOwner& owner) {
    const auto pending = std::ranges::find(_partialSaves, &owner, &PendingSave::owner);
    return pending != _partialSaves.end() ? *pending : _partialSaves.emplace_back(&owner, std::vector<std::string>());
}

void SaveDataManager::PartialSave(const SaveOwner& owner, const std::string& changedObjectName) {
    auto& names = PendingSaveOf(owner).names;
    if (names && std::ranges::count(*names, changedObjectName) == 0) names->push_back(changedObjectName);
}

void SaveDataManager::PartialSave(const SaveOwner& owner) {
    PendingSaveOf(owner).names.reset();
}

void SaveDataManager::ResolvePartialSaves() {
    if (_partialSaves.empty()) return;
    for (const PendingSave& request : std::exchange(_partialSaves, {})) Write(request);
    _persistanceWriter->EndBatch();
}

void SaveDataManager::Write(const PendingSave& request) {
    const ReflectionEntries& fields = request.owner->SavedFields();
    if (!request.names) {
        Register(fields);
        _persistanceWriter->WriteToPersistance(fields);
        return;
    }
    for (const std::string& name : *request.names) {
        const auto field = std::ranges::find(fields, name, &ReflectionEntry::name);
        if (field == fields.end()) {
            spdlog::error("Save Attribute not found. Name: {} object type: {}", name, request.owner->SavedTypeName());
            continue;
        }
        const ReflectionEntries entry{*field};
        Register(entry);
        _persistanceWriter->WriteToPersistance(entry);
    }
}

void SaveDataManager::Save() {
    _persistanceWriter->WriteToPersistance(_taggedFields);
    _persistanceWriter->EndBatch();
}

void SaveDataManager::Commit() {
    ResolvePartialSaves();
    platform::Preferences::Instance().Flush();
}

void SaveDataManager::Flush() {
    ResolvePartialSaves();
    _persistanceWriter->Flush();
}

void SaveDataManager::Load() {
    // An owner missing from the first load would later save its defaults over the player's values.
    if (!_hasLoaded) RegisterLiveOwners();
    _persistanceWriter->ReadFromPersistance(_taggedFields);
}

void SaveDataManager::PartialLoad(const SaveOwner& owner) {
    ReflectionEntries entries = owner.SavedFields();
    _persistanceWriter->ReadFromPersistance(entries);
    Register(entries);
}

void SaveDataManager::Register(const ReflectionEntries& entries) {
    for (const ReflectionEntry& entry : entries) {
        if (std::ranges::find(_taggedFields, entry.DictionaryKey, &ReflectionEntry::DictionaryKey) ==
            _taggedFields.end()) {
            _taggedFields.push_back(entry);
        }
    }
}

void SaveDataManager::RegisterLiveOwners() {
    for (const SaveOwner* owner : SaveOwner::LiveOwners()) Register(owner->SavedFields());
}

void SaveDataManager::Forget(const SaveOwner& owner) {
    std::erase_if(_taggedFields, [&](const ReflectionEntry& entry) { return entry.owner == &owner; });
    std::erase_if(_partialSaves, [&](const PendingSave& request) { return request.owner == &owner; });
}

/// The last changes go to disk at once and to the server before the game ends, which waits for its answers.
void SaveDataManager::SaveBeforeQuit() {
    if (_profileDeleted) return;
    Commit();
    _persistanceWriter->FlushBeforeQuit();
    engine::Runtime::Current().KeepOpenWhile([writer = _persistanceWriter] { return writer->IsFlushing(); });
}

void SaveDataManager::SetPersistanceWriter(std::shared_ptr<IPersistanceWriter> writer) {
    ResolvePartialSaves();  // What was asked for so far belongs to the writer that leaves.
    _persistanceWriter = std::move(writer);
}

void SaveDataManager::RecoverPersistanceWriter() {
    _persistanceWriter = _originalWriter;
}

void SaveDataManager::DeleteProfile() {
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    spdlog::warn("The saved game is reset; it was kept as {}",
                 platform::Preferences::Instance().SetAside("reset").string());
    platform::Preferences::Instance().DeleteAll();
    PlayFabManager::ExecuteFunction(
        "ResetProfile", {{"playfabID", PlayFabManager::Instance()->PlayerID()}},
        [this](const protocol::FunctionAnswer&) {
            _profileDeleted = true;
            engine::Quit();
        },
        [this](const protocol::PlayFabError& error) {
            spdlog::error("{}", error.message);
            Save();  // The player goes on playing, and must not do so with half a local copy.
            tools::TransitionManager::Instance()->DisplayOverlay(false);
        });
}

}  // namespace player
