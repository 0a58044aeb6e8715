/*
 * Runs the account's start-up after a load, and its changes to avatar, settings, trigger counts
 * and inventory. Awake subscribes to the save manager, and a successful load then leads through
 * first-run grants, migrations, statistics and the rating prompt, in that order. Methods that
 * raise an event change and save the field first, so listeners see the new value.
 */
#include "player/account/PlayerProfile.h"

#include "fight/config/FTUEGames.h"
#include "platform/device/Device.h"
#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "player/migration/ProfileDataMigrationHandler.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/statistics/StatisticManager.h"
#include "shell/config/GameConfig.h"
#include "store/analytics/GeneralEvents.h"
#include "store/rate_us/RateUsManager.h"

namespace player {

PlayerProfile::PlayerProfile()
    : SaveOwner("Profile.PlayerProfile"), _statisticsManager(std::make_unique<progression::StatisticManager>()) {
    // The store itself, not its pointer: a load fills it in place, and its listeners stay.
    SaveDataAttribute(*this, "_statisticsManager", *_statisticsManager);
}

// Defined here because unique_ptr needs the complete StatisticManager to delete it, and the header
// only declares that class.
PlayerProfile::~PlayerProfile() = default;

void PlayerProfile::Awake() {
    SaveDataManager::Instance()->OnLoadSucceeded.Subscribe(this, &PlayerProfile::OnDataLoaded);
}

void PlayerProfile::OnDataLoaded() {
    if (_firstTime) GrantFirstRunContent();
    ProfileDataMigrationHandler().RunMigrations(LatestGameVersion());
    StatisticsSetup();
    store::RateUsManager::Init();
}

void PlayerProfile::GrantFirstRunContent() {
    store::GeneralEvents::NewUniqueUserEvent();
    _firstTime = false;
    PlayFabManager::Instance()->RequestBackendInventory(true);  // The starting balances are the backend's.

    const PlayerConfig& config = shell::GameConfig::PlayerConfig();
    VZProfile& progress = *VZProfile::Instance();
    std::vector<CardAmount> cards;
    for (const std::string& id : config.startingCards) cards.push_back({id, fight::CardClass::class1, 0});
    progress.AddCardsToCollection(false, cards);  // A move card arrives in all three classes.
    for (const std::string& id : config.startingStudents) progress.UpdateStaffOwned(id, 1, false, false);

    progress.AddBannerBackground(config.defaultBanner, false);
    progress.AddCardBack(config.defaultCardBack, false);
    progress.AddBannerQuote(config.defaultQuote, false);
    for (const std::string& id : config.startingFightStages) progress.AddFightRoom(id, false);
    progress.AddAvatarFrame(config.defaultAvatarFrame, false);

    progress.PartialSave();
    // Saved after the progress, so a run that stops earlier still counts as the first one at the
    // next load and the grants are made again.
    PartialSave("_firstTime");
}

void PlayerProfile::StatisticsSetup() {
    _statisticsManager->SubscribeStatisticsTriggers();
    _statisticsManager->OnStatisticUpdated.Subscribe(this, [this] {
        // The name must match the one registered in the constructor.
        PartialSave("_statisticsManager");
        progression::MissionsManager::Instance()->CheckForUpdateMissionSet();
    });
}

const std::string& PlayerProfile::LatestGameVersion() {
    // A version from the save wins over the running one, so the migrations learn which version the
    // data comes from. Filling the field here does not save it.
    if (!_latestGameVersion) _latestGameVersion = platform::Device::Instance().ApplicationVersion();
    return *_latestGameVersion;
}

void PlayerProfile::SetPlayerAvatar(UserAvatar avatar) {
    _playerAvatar = std::move(avatar);
    PartialSave("_playerAvatar");
    NotifyAvatarChange();
}

void PlayerProfile::NotifyAvatarChange() {
    OnPlayerAvatarChange.Raise();
}

void PlayerProfile::ToggleColorBlind(bool toggle) {
    _colorBlindEnabled = toggle;
    PartialSave("_colorBlindEnabled");
}

bool PlayerProfile::HasPlayedFtueScenes() const {
    // With three games configured, 3 or more passes; with none, 0 already does.
    return _playedFtueScenes >= std::ssize(shell::GameConfig::FTUEGames().Games);
}

int PlayerProfile::IncrementTriggerTimesSeen(const std::string& TriggerID, bool flush) {
    // A new trigger starts at 0, so its first call returns 1. Without flush the count stays in
    // memory until a later save writes it.
    const int count = ++_triggersCounter[TriggerID];
    if (flush) PartialSave("_triggersCounter");
    return count;
}

int PlayerProfile::GetInventoryItemAmount(ItemType type) const {
    const auto found = _playerInventory.itemsAmount.find(type);
    // An item without an entry counts as 0, and find, unlike operator[], adds no entry.
    return found == _playerInventory.itemsAmount.end() ? 0 : found->second;
}

void PlayerProfile::ModifyInventory(ItemType type, int amount) {
    const int before = GetInventoryItemAmount(type);
    _playerInventory.itemsAmount[type] = before + amount;
    PartialSave("_playerInventory");
    // With 3 held and an amount of -2, listeners get 3 and 1.
    OnInventoryItemModified.Raise(type, before, before + amount);
}

}  // namespace player
