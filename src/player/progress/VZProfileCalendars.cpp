/*
 * Keeps the profile's records of what was received, bought or claimed: the daily calendar, the
 * season pass, store items, the stamp card and events. A change is made in memory first and then
 * passed to PartialSave. The daily calendar and the season pass share one day check and one reset,
 * told apart by a flag. Times are stored as bare dates, so limits follow calendar days rather than
 * spans of 24 hours.
 */
#include <algorithm>

#include "fight/config/FightingConfig.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "progression/rewards/RotativeRewardsConfig.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "progression/season_pass/SeasonPassSceneController.h"
#include "shell/config/GameConfig.h"
#include "store/analytics/MonetizationEvents.h"
#include "tools/time/TimeManager.h"

namespace player {

void VZProfile::UpdateDailyCycle(int cycle) {
    _currentDailyCycle = cycle;
    PartialSave("_currentDailyCycle");
}

void VZProfile::OnReceiveDailyReward() {
    ++_currentDailyReward;
    _lastDailyReceived = tools::Now().Date();
    PartialSave();
}

bool VZProfile::HasPassedOneDaySinceLastReward(bool seasonPass) const {
    // Because the stored date has no time of day, a reward taken at 23:00 counts as 0 days old
    // until midnight and as 1 day old from then on, an hour later.
    return (tools::Now() - (seasonPass ? _lastSeasonPassReceived : _lastDailyReceived)).Days() > 0;
}

// Ending a season drops the received days and the purchase together, so the next one starts
// unpaid; ending the daily calendar restarts its count. The dates of the last receipt stay, so a
// reset does not by itself make another reward due on the same day.
void VZProfile::EndDailyReward(bool seasonPass) {
    if (seasonPass) {
        _seasonPassReceived.clear();
        _lastSeasonPassBought = false;
    } else {
        _currentDailyReward = 0;
    }
    PartialSave();
}

void VZProfile::OnSeasonPassOpened() {
    // The season pass date moves when the pass is opened, not when one of its rewards is received,
    // so HasPassedOneDaySinceLastReward(true) measures from the last opening.
    _lastSeasonPassReceived = tools::Now().Date();
    PartialSave();
}

void VZProfile::OnReceiveSeasonPass(int index) {
    // The indices form a set, so receiving the same one twice leaves a single entry.
    _seasonPassReceived.insert(index);
    PartialSave();
}

void VZProfile::SetSeasonPassID(std::string id) {
    _seasonPassID = std::move(id);
    PartialSave("_seasonPassID");
}

void VZProfile::BuySeasonPass() {
    progression::SeasonPassSceneController::OnSeasonPassLoaded.Unsubscribe(this);
    // Asking for the season ends an earlier one, which must not happen after the purchase and take the pass with it.
    shell::GameConfig::SeasonPass().TryGetCurrentSeasonPassEvent();
    _lastSeasonPassBought = true;
    PartialSave();
    // Raised after the flag is set and saved, so listeners already find LastSeasonPassBought()
    // true.
    OnSeasonPassBought.Raise();
    store::MonetizationEvents::RewardSeasonPass();
}

void VZProfile::BecomeVipMember() {
    _vipMember = true;
    PartialSave("_vipMember");
}

std::optional<progression::Reward> VZProfile::GetRotativeRewardData(const std::string& itemID) {
    // An item seen for the first time gets an entry at position 0. The reference points into the
    // map, so assigning to it below updates the saved record.
    int& position = _rotativeRewardPos[itemID];
    auto [reward, next] = shell::GameConfig::RotativeRewardsConfig().GetRotativeRewardData(itemID, position);
    position = next;
    PartialSave("_rotativeRewardPos");
    return reward;
}

void VZProfile::OnDailyStoreItemBought(const std::string& itemID) {
    _dailyStoreItemLastReceived[itemID] = tools::Now().Date();
    PartialSave("_dailyStoreItemLastReceived");
}

bool VZProfile::IsDailyStoreItemBlocked(const std::string& itemID) const {
    const auto bought = _dailyStoreItemLastReceived.find(itemID);
    // An item with no entry was never bought and is not blocked. One bought at 23:50 is blocked
    // for ten minutes, since only the dates are compared.
    return bought != _dailyStoreItemLastReceived.end() && (tools::Now().Date() - bought->second).Days() == 0;
}

void VZProfile::AddFeaturedItemBought(const std::string& ID) {
    // The ids are kept in a plain list, so this check is what keeps duplicates out; it also spares
    // a save.
    if (IsFeaturedItemBought(ID)) return;
    spdlog::info("Featured Item bought: {}", ID);
    _featuredItemsBought.push_back(ID);
    PartialSave("_featuredItemsBought");
}

bool VZProfile::IsFeaturedItemBought(const std::string& ID) const {
    return std::ranges::count(_featuredItemsBought, ID) > 0;
}

void VZProfile::AddStudentPackBought(const std::string& ID) {
    if (IsStudentPackBought(ID)) return;
    spdlog::info("Student Pack bought: {}", ID);
    _studentPacksBought.push_back(ID);
    PartialSave("_studentPacksBought");
}

bool VZProfile::IsStudentPackBought(const std::string& ID) const {
    return std::ranges::count(_studentPacksBought, ID) > 0;
}

void VZProfile::SetStarterPackStudentSelected(bool selected) {
    _starterPackStudentSelected = selected;
    PartialSave("_starterPackStudentSelected");
}

void VZProfile::SetFightsTowardsReward(int stamps) {
    // Dividing by one more than a full card lets the full count survive, which the coupon check
    // relies on. With a card of 5 fights, 5 stamps stay 5 and earn the coupon, while 6 become 0.
    _fightsTowardsReward = stamps % (shell::GameConfig::FightingConfig().TallyRewardAmountOfFights + 1);
    PartialSave("_fightsTowardsReward");
}

bool VZProfile::HasThePlayerEarnedTheStampsCoupon() const {
    return _fightsTowardsReward >= shell::GameConfig::FightingConfig().TallyRewardAmountOfFights;
}

void VZProfile::SetTheLastStampAnimationIsShown(bool shown) {
    _theLastStampAnimationIsShown = shown;
    PartialSave("_theLastStampAnimationIsShown");
}

void VZProfile::ClaimEvent(const std::string& eventID) {
    _claimedEvents.insert(eventID);
    PartialSave("_claimedEvents");
    // Unlike the other records here, a claim is followed at once by a call to the save manager as
    // well.
    SaveDataManager::Instance()->Save();
}

}  // namespace player
