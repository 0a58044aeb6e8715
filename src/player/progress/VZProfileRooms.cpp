/*
 * Stores the state of rooms and buildings, the owned and unlocked room skins, and the allowance of
 * room ads. Rooms and buildings are filed under a composed key, and loading hands out the stored
 * object itself. Owned skins are kept by a key that includes the current dojo. The ad allowance
 * runs in periods: the first ad opens one, and a timed task clears the counter when it ends.
 */
#include "building/catalogue/RoomData.h"
#include "player/config/PlayerConfig.h"
#include "player/config/SkinsConfiguration.h"
#include "player/progress/VZProfile.h"
#include "player/state/BuildingSaveState.h"
#include "player/state/RoomSaveState.h"
#include "shell/config/GameConfig.h"
#include "tools/time/TimeManager.h"
#include "tools/time/TimedTask.h"

namespace player {
namespace {

// The task is taken by value so that it lives in the coroutine's frame for the whole wait; a
// reference to the caller's temporary would dangle.
engine::Routine RunTimedTask(tools::TimedTask task, Action onComplete) {
    co_await task.StartTask(std::move(onComplete));
}

}  // namespace

const VZProfile::RoomStates& VZProfile::RoomsSaveState() {
    return Instance()->_roomsSaveState;
}

const VZProfile::BuildingStates& VZProfile::BuildingsSaveState() {
    return Instance()->_buildingsSaveState;
}

void VZProfile::SaveRoomState(std::shared_ptr<RoomSaveState> rss) {
    // LoadRoomState searches with KeyOf, so CompleteRoomID has to give the same text for the same
    // room. The state must not be null.
    const std::string key = rss->CompleteRoomID();
    _roomsSaveState[key] = std::move(rss);
    PartialSave("_roomsSaveState");
}

std::shared_ptr<RoomSaveState> VZProfile::LoadRoomState(const std::string& buildingID,
                                                        const std::string& roomID) const {
    const auto found = _roomsSaveState.find(RoomSaveState::KeyOf(buildingID, roomID));
    return found == _roomsSaveState.end() ? nullptr : found->second;
}

void VZProfile::SaveBuilding(std::shared_ptr<BuildingSaveState> bss) {
    const std::string key = bss->CompleteBuildingID();
    _buildingsSaveState[key] = std::move(bss);
    PartialSave("_buildingsSaveState");
}

std::shared_ptr<BuildingSaveState> VZProfile::LoadBuilding(const std::string& buildingID) const {
    const auto found = _buildingsSaveState.find(BuildingSaveState::KeyOf(buildingID));
    return found == _buildingsSaveState.end() ? nullptr : found->second;
}

// The current dojo is part of the key, so a skin bought in one dojo does not count in another.
// Dojo D, room type R and skin address S give "D.RS".
std::string VZProfile::RoomSkinKey(building::RoomType roomType, const std::string& roomSkin) const {
    return fmt::format("{0}.{1}{2}", _currentDojo, roomType, building::RoomData::GetSkinAddress(roomSkin));
}

void VZProfile::AddRoomSkin(const std::string& roomSkinID) {
    if (_ownedSkins.insert(roomSkinID).second) PartialSave("_ownedSkins");
}

void VZProfile::AddRoomSkin(building::RoomType roomType, const std::string& roomSkin) {
    AddRoomSkin(RoomSkinKey(roomType, roomSkin));
}

bool VZProfile::IsRoomSkinOwned(const std::string& roomSkin) const {
    return _ownedSkins.contains(roomSkin);
}

bool VZProfile::IsRoomSkinOwned(building::RoomType roomType, const std::string& roomSkin) const {
    // The default skin is owned everywhere without being stored. The overload with one argument
    // makes no such exception and expects the complete key.
    return roomSkin == SkinData::c_defaultSkin || IsRoomSkinOwned(RoomSkinKey(roomType, roomSkin));
}

void VZProfile::UnlockRoomSkins(const SkinData& skin) {
    for (const std::string& variant : skin.VariantsIDs()) _unlockedSkins.insert(variant);
    PartialSave("_unlockedSkins");
}

bool VZProfile::IsRoomSkinUnlocked(const std::string& skinID) const {
    return _unlockedSkins.contains(skinID);
}

protocol::DateTime VZProfile::TimeCooldownWillFinish() const {
    return _timeCooldownStarted.AddHours(shell::GameConfig::PlayerConfig().HoursToResetAdsPeriod);
}

int VZProfile::RemainingRoomAds() const {
    // With 5 ads per period and 2 watched, 3 remain. The result can fall below zero, which is why
    // CanWatchRoomAd tests for more than zero.
    return shell::GameConfig::PlayerConfig().AdsPerPeriod - _roomAdsWatched;
}

bool VZProfile::CanWatchRoomAd() const {
    return RemainingRoomAds() > 0;
}

void VZProfile::IncreaseWatchRoomAdCounter() {
    // Only the first ad sets the start, so later ones do not prolong the period: with 4 hours and
    // a first ad at 10:00 it ends at 14:00, even after another at 13:00. The start must be set
    // before the timer, which works out the time left from it.
    if (++_roomAdsWatched == 1) {
        _timeCooldownStarted = tools::Now();
        InitRoomAdTimer();
    }
    PartialSave("_timeCooldownStarted");
    PartialSave("_roomAdsWatched");
}

void VZProfile::InitRoomAdTimer() {
    // Stops an earlier timer first, so that two never run side by side.
    _ongoingTask.Stop();
    const protocol::TimeSpan timeLeft = TimeCooldownWillFinish() - tools::Now();
    if (timeLeft.Ticks < 0) {
        // The period is already over, so there is nothing to wait for.
        ResetRoomAds();
    } else if (_roomAdsWatched > 0) {
        _ongoingTask = StartCoroutine(RunTimedTask(tools::TimedTask(timeLeft), [this] { ResetRoomAds(); }));
    }
}

void VZProfile::ResetRoomAds() {
    // The old start time may stay, because the next ad takes the counter from 0 to 1 and
    // overwrites it.
    _roomAdsWatched = 0;
    PartialSave("_roomAdsWatched");
}

}  // namespace player
