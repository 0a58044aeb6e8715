#include "player/save/PlayFabWriter.h"

#include "fight/config/FightingModes.h"
#include "platform/device/Preferences.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/GameVersionComparer.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "player/save/SaveTimeStamp.h"
#include "protocol/backend/DataCalls.h"
#include "shell/config/GameConfig.h"
#include "tools/time/TimeManager.h"

namespace player {
namespace {

constexpr const char* kFirstVersionWithCloudLoad = "1.0.1";
constexpr const char* kDamagedSaveError = "DamagedSave";

}  // namespace

void PlayFabWriter::WriteToPersistance(const ReflectionEntries& entries) {
    if (!_hasLoaded) return;
    for (const ReflectionEntry& entry : entries) {
        std::string value = entry.GetFieldValue();
        _playerPrefsWriter.Write(entry.DictionaryKey, value);
        _uploader.Queue(entry.Group(), entry.DictionaryKey, std::move(value));
    }
}

void PlayFabWriter::EndBatch() {
    if (!_hasLoaded) return;
    platform::Preferences::Instance().SetString(c_timeStamp, FormatTimeStamp(tools::Now()));
    _uploader.RequestUpload();
}

void PlayFabWriter::Flush() {
    _uploader.UploadNow();
}

void PlayFabWriter::ReadFromPersistance(ReflectionEntries& entries) {
    _manager.StartCoroutine(Read(entries));
}

engine::Routine PlayFabWriter::Read(ReflectionEntries entries) {
    PlayFabManager& backend = *PlayFabManager::Instance();
    const auto userData = AskBackend(protocol::GetUserDataRequest{backend.PlayerID(), {}});
    co_await userData;
    if (userData.Failed()) co_return _manager.OnLoadFailed.Raise(userData.Error().CodeName());

    UserData stored = userData.Value().Data;
    if (stored[c_playerData].empty()) {
        // A new player, or an account that was reset. The answers given at start-up are the device's, and stay.
        platform::Preferences::Instance().DeleteAll();
        _hasLoaded = true;
        co_return _manager.OnLoadSucceeded.Raise();
    }

    const auto copy = ReadBestCopy(entries, std::move(stored));
    if (!copy) co_return _manager.OnLoadFailed.Raise(kDamagedSaveError);
    if (copy == Copy::Cloud) {
        Failure failure;
        co_await ReadFromCloudPersistance(failure);
        if (failure) co_return _manager.OnLoadFailed.Raise(failure->CodeName());
    }

    const BackendReply inventory;
    backend.RequestBackendInventory(false, inventory.OnSuccess(), inventory.OnError());
    co_await inventory;
    if (inventory.Failed()) co_return _manager.OnLoadFailed.Raise(inventory.Error().CodeName());

    _hasLoaded = true;
    WriteToPersistance(entries);
    EndBatch();
    _manager.OnLoadSucceeded.Raise();
}

bool PlayFabWriter::IsCloudCopyNewer(const std::string& cloudStamp, const std::string& localStamp,
                                     const std::string& latestGameVersion) {
    return GameVersionComparer::Compare(latestGameVersion, kFirstVersionWithCloudLoad) >= 0 &&
           ParseTimeStamp(cloudStamp) > ParseTimeStamp(localStamp).AddMinutes(1);
}

std::optional<PlayFabWriter::Copy> PlayFabWriter::ReadBestCopy(const ReflectionEntries& entries, UserData userData) {
    const bool cloudFirst =
        IsCloudCopyNewer(userData[c_timeStamp], platform::Preferences::Instance().GetString(c_timeStamp),
                         PlayerProfile::Instance()->LatestGameVersion());
    if (cloudFirst && RetrieveSaveFromCloud(entries, userData[c_playerData])) return Copy::Cloud;
    if (RetrieveSaveLocally(entries)) return Copy::Local;
    if (!cloudFirst && RetrieveSaveFromCloud(entries, userData[c_playerData])) return Copy::Cloud;
    return std::nullopt;
}

bool PlayFabWriter::RetrieveSaveLocally(const ReflectionEntries& entries) {
    if (!platform::Preferences::Instance().HasKey(c_timeStamp)) return false;
    spdlog::info("Retrieving Save Locally");
    return _playerPrefsWriter.TryRead(entries);
}

bool PlayFabWriter::RetrieveSaveFromCloud(const ReflectionEntries& entries, const std::string& playerData) {
    spdlog::info("Retrieving Save from Cloud");
    UserData values;
    try {
        values = protocol::FromJsonText<UserData>(playerData);
    } catch (const protocol::JsonError& error) {
        spdlog::warn("The cloud copy of the saved game is damaged: {}", error.what());
        return false;
    }
    const auto stored = [&values](const std::string& key) {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    };
    if (!ReadAllOrNone(entries, stored, "cloud copy of the saved game")) return false;

    // Currency that the backend has not heard of exists only in the local wallet.
    ReflectionEntries wallet = entries;
    std::erase_if(wallet, [](const ReflectionEntry& entry) { return entry.tag != c_currencies; });
    _playerPrefsWriter.TryRead(wallet);
    return true;
}

/// Fetches the groups that are not part of the cloud document.
engine::Routine PlayFabWriter::ReadFromCloudPersistance(Failure& failure) {
    PlayFabManager& backend = *PlayFabManager::Instance();
    const BackendReply<PublicProfileData> banner;
    backend.GetPublicData(backend.PlayerID(), banner.OnSuccess(), banner.OnError());
    co_await banner;
    if (banner.Failed()) {
        failure = banner.Error();
        co_return;
    }
    VZProfile::Instance()->SetPublicProfile(banner.Value());

    for (const fight::FightModeConfig& mode : shell::GameConfig::FightingModes().Modes) {
        const BackendReply statistic;
        mode.RequestStat(statistic.OnSuccess(), statistic.OnError());
        co_await statistic;
        if (statistic.Failed()) {
            failure = statistic.Error();
            co_return;
        }
    }
}

}  // namespace player
