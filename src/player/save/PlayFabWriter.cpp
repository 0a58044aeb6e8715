#include "player/save/PlayFabWriter.h"

#include <algorithm>
#include <charconv>

#include "fight/config/FightingModes.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/GameVersionComparer.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "player/save/SaveTimeStamp.h"
#include "protocol/backend/DataCalls.h"
#include "protocol/backend/FunctionCalls.h"
#include "shell/config/GameConfig.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace player {
namespace {

constexpr const char* kFirstVersionWithCloudLoad = "1.0.1";
constexpr const char* kDamagedSaveError = "DamagedSave";
constexpr const char* c_restoreRequestID = "RestoreRequestID";

/// The server holds fewer changes for the player than it once said: it has lost the newest, as a database does that
/// has lost its write-ahead log, and its balances and its copy are older than the device's.
bool ServerHasLostChanges() {
    const auto held = platform::BackendClient::Instance().ServerCommits();
    const std::string text = platform::Preferences::Instance().GetString(platform::Preferences::c_serverCommitsKey);
    std::int64_t seen = 0;
    std::from_chars(text.data(), text.data() + text.size(), seen);
    if (!held || *held >= seen) return false;
    spdlog::warn("The server holds {} changes for this player where it once held {}: the local copy goes back to it",
                 *held, seen);
    return true;
}

/// Kept with the device, which outlives the game's preferences: a game has been saved here with this server.
std::string SavedGameKey() {
    return "savedGame:" + platform::Device::Instance().ServerUrl();
}

void ShowNotice(const char* textKey) {
    shell::MasterPopupSceneModel notice(tools::Text("Common.Attention"), tools::Text(textKey));
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, std::move(notice), {.queueOnWorking = true});
}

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
    platform::Preferences& local = platform::Preferences::Instance();
    local.SetString(c_timeStamp, FormatTimeStamp(tools::Now()));
    // Answers are handed out before their frame ends, so the copy has seen every change that the count takes in.
    local.SetString(c_commitsSeen, local.GetString(platform::Preferences::c_serverCommitsKey));
    platform::Preferences::OfDevice().SetInt(SavedGameKey(), 1);
    _uploader.RequestUpload();
}

void PlayFabWriter::Flush() {
    _uploader.UploadNow();
}

void PlayFabWriter::FlushBeforeQuit() {
    if (_hasLoaded) _uploader.UploadBeforeQuit();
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
        const bool reset = stored.contains(protocol::kProfileResetKey);
        if (reset || !RetrieveSaveLocally(entries)) {
            const bool setAside = StartAnew(reset);
            if (!reset && (setAside || platform::Preferences::OfDevice().HasKey(SavedGameKey()))) {
                spdlog::warn(
                    "The saved game could not be found, on this device or on the server: the game starts afresh");
                ShowNotice("Save.NotFound");
            }
            _hasLoaded = true;
            co_return _manager.OnLoadSucceeded.Raise();
        }
        spdlog::warn("The server holds no saved game for this player: the local copy goes back to it");
        // The name is still the old account's.
        const bool newAccount = backend.IsNewAccount() && platform::Device::Instance().IsIdentityNew();
        if (newAccount) {
            spdlog::warn("The device identity could not be found: the saved game goes on in a new account, {}",
                         backend.PlayerID());
            ShowNotice("Save.NewAccount");
        }
        // An account that the server had before this start, and that has lost none of its changes, holds every
        // balance that it was given: only the save had not reached it, as after a first run that ended before its
        // first upload, whose copy may not even have heard of the starting balances. Those stay, and come back below.
        const bool keptBalances = !backend.IsNewAccount() && !ServerHasLostChanges();
        Failure failure;
        co_await RestoreOnBackend(failure, !newAccount, !keptBalances);
        if (failure) co_return _manager.OnLoadFailed.Raise(failure->CodeName());
    } else {
        platform::Preferences::Instance().DeleteKey(c_restoreRequestID);
        const auto copy = ReadBestCopy(entries, std::move(stored));
        if (!copy) co_return _manager.OnLoadFailed.Raise(kDamagedSaveError);
        Failure failure;
        if (copy != Copy::Local) co_await ReadFromCloudPersistance(failure);
        if (!failure && copy != Copy::Cloud && ServerHasLostChanges()) co_await RestoreOnBackend(failure, true, true);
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

/// A new player, or an account that the server has reset. A local copy is set aside first, and then it returns true.
/// The answers given at start-up are the device's, and stay, and so do the player's id and name, which are the
/// server's.
bool PlayFabWriter::StartAnew(bool reset) {
    platform::Preferences& local = platform::Preferences::Instance();
    if (!local.HasKey(c_timeStamp)) return false;
    const std::filesystem::path aside = local.SetAside(reset ? "reset" : "damaged");
    spdlog::warn("The saved game was cleared, since {}; it was kept as {}",
                 reset ? "the server has reset the account" : "it is damaged and the server has none", aside.string());
    std::map<std::string, std::string> kept;
    for (const char* key : {platform::Preferences::c_playerIdKey, platform::Preferences::c_displayNameKey}) {
        if (local.HasKey(key)) kept[key] = local.GetString(key);
    }
    local.DeleteAll();
    for (auto& [key, value] : kept) local.SetString(key, std::move(value));
    return true;
}

/// The server holds no save for a player whose device does: it has lost the account, or its database is new. Where it
/// has lost them too, the balances go back as they were before the changes still pending, which then follow under their
/// own request ids, so that nothing counts twice. The restore has a request id of its own, kept until the server holds
/// the save again, so that repeating it after a kill changes nothing either.
engine::Routine PlayFabWriter::RestoreOnBackend(Failure& failure, bool restoresName, bool restoresBalances) {
    platform::Preferences& local = platform::Preferences::Instance();
    PlayFabManager& backend = *PlayFabManager::Instance();
    if (restoresBalances) {
        if (!local.HasKey(c_restoreRequestID)) {
            local.SetString(c_restoreRequestID, platform::BackendClient::NewRequestId());
            local.Flush();
        }
        const PlayerProfile& account = *PlayerProfile::Instance();
        protocol::Json balances = protocol::Json::array();
        for (const ECurrencyType type : {ECurrencyType::eSoft, ECurrencyType::eHard, ECurrencyType::eEnergy}) {
            const int settled = account.GetCurrencyByType(type) - account.GetCurrencyUpdateByType(type);
            balances.push_back(
                {{"id", PlayFabManager::GetBackendCurrencyCode(type)}, {"amount", std::max(settled, 0)}});
        }
        const auto restored = AskBackend(
            protocol::ExecuteCloudScriptRequest{
                "UpdateCurrencies", {{"PlayfabID", backend.PlayerID()}, {"Currencies", protocol::DumpJson(balances)}}},
            local.GetString(c_restoreRequestID));
        co_await restored;
        if (restored.Failed()) {
            failure = restored.Error();
            co_return;
        }
    }
    // What the server lost is counted no more: from now on it holds all that it says.
    const auto commits = platform::BackendClient::Instance().ServerCommits();
    local.SetString(platform::Preferences::c_serverCommitsKey, std::to_string(commits.value_or(0)));

    const std::string name = local.GetString(platform::Preferences::c_displayNameKey);
    if (!restoresName || name.empty() || backend.DisplayName() != PlayFabManager::c_NonLoggedPlayerName()) co_return;
    bool named = false;
    backend.UpdateDisplayName(name, [&named](bool) { named = true; });  // Taken meanwhile: the player picks anew.
    co_await engine::Until([&named] { return named; });
}

bool PlayFabWriter::IsCloudCopyNewer(const CopyStamp& cloud, const CopyStamp& local,
                                     const std::string& latestGameVersion) {
    if (GameVersionComparer::Compare(latestGameVersion, kFirstVersionWithCloudLoad) < 0) return false;
    const auto cloudCommits = ParseCommitsSeen(cloud.commitsSeen);
    const auto localCommits = ParseCommitsSeen(local.commitsSeen);
    if (cloudCommits && localCommits && *cloudCommits != *localCommits) return *cloudCommits > *localCommits;
    return ParseTimeStamp(cloud.time) > ParseTimeStamp(local.time).AddMinutes(1);
}

std::optional<PlayFabWriter::Copy> PlayFabWriter::ReadBestCopy(const ReflectionEntries& entries, UserData userData) {
    const platform::Preferences& local = platform::Preferences::Instance();
    const bool cloudFirst = IsCloudCopyNewer({userData[c_timeStamp], userData[c_commitsSeen]},
                                             {local.GetString(c_timeStamp), local.GetString(c_commitsSeen)},
                                             PlayerProfile::Instance()->LatestGameVersion());
    if (cloudFirst && RetrieveSaveFromCloud(entries, userData[c_playerData])) return Copy::Cloud;
    if (RetrieveSaveLocally(entries)) return TakeWhatTheLocalCopyLacks(entries, userData[c_playerData]);
    if (!cloudFirst && RetrieveSaveFromCloud(entries, userData[c_playerData])) return Copy::Cloud;
    return std::nullopt;
}

/// A field that the local copy lacks would keep its default, which the next upload would put over the server's copy.
/// It is taken from the server's copy instead; the groups that are not in the cloud document are fetched afresh.
PlayFabWriter::Copy PlayFabWriter::TakeWhatTheLocalCopyLacks(const ReflectionEntries& entries,
                                                             const std::string& playerData) {
    const platform::Preferences& local = platform::Preferences::Instance();
    ReflectionEntries lacking = entries;
    std::erase_if(lacking, [&local](const ReflectionEntry& entry) { return local.HasKey(entry.DictionaryKey); });
    if (lacking.empty()) return Copy::Local;

    UserData values;
    try {
        values = protocol::FromJsonText<UserData>(playerData);
    } catch (const protocol::JsonError& error) {
        spdlog::warn("The cloud copy of the saved game is damaged: {}", error.what());
    }
    bool fetchesGroups = false;
    for (const ReflectionEntry& entry : lacking) {
        const auto found = values.find(entry.DictionaryKey);
        const bool elsewhere = entry.tag == c_publicProfile || entry.tag == c_stats;
        if (found == values.end() && !elsewhere) continue;
        spdlog::warn("The local copy of the saved game lacks {}: it is taken from the server's", entry.DictionaryKey);
        fetchesGroups |= elsewhere;
        if (found == values.end()) continue;
        try {
            entry.SetFieldValue(found->second);
        } catch (const protocol::JsonError& error) {
            spdlog::warn("The cloud copy of the saved game is damaged at {}: {}", entry.DictionaryKey, error.what());
        }
    }
    return fetchesGroups ? Copy::LocalAndServerGroups : Copy::Local;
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
