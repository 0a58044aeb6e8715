/*
 * Decides when the starter pack, the rating prompt and the store's news may appear. The queries
 * compare saved dates, flags and counters with the current time and the config, and the other
 * methods move those values.
 */
#include <algorithm>

#include "player/account/PlayerProfile.h"
#include "player/config/PlayerConfig.h"
#include "progression/missions/MissionsManager.h"
#include "shell/config/GameConfig.h"
#include "tools/time/TimeManager.h"

namespace player {
namespace {

bool HasPassedOneDaySince(protocol::DateTime time) {
    // Counts whole days: 23 hours give 0 and false, 25 hours give 1 and true.
    return (tools::Now() - time).Days() > 0;
}

}  // namespace

bool PlayerProfile::StarterExpired() const {
    // MaxValue stands for a countdown that has not started, so such an offer has not expired.
    return _starterLimitDate < tools::Now();
}

bool PlayerProfile::IsStarterPackAvailable() const {
    return progression::MissionsManager::Instance()->FirstChapterComplete() && !_starterBought && !StarterExpired();
}

bool PlayerProfile::HasPassedOneDaySinceLastStarterPackShown() const {
    return HasPassedOneDaySince(_lastStarterPackShown);
}

bool PlayerProfile::DisplayStarterPackAtLaunch() const {
    // Opting out stops only the display at launch; the pack stays available.
    return IsStarterPackAvailable() && !_starterOptedOut && HasPassedOneDaySinceLastStarterPackShown();
}

void PlayerProfile::OnStarterPackOpened() {
    // Date() drops the time of day. A pack opened on Monday at 18:00 can show again from Tuesday
    // 00:00, not 18:00.
    _lastStarterPackShown = tools::Now().Date();
    PartialSave();
}

void PlayerProfile::SetStarterPackLimit(protocol::TimeSpan duration) {
    if (_starterLimitDate != protocol::DateTime::MaxValue()) return;
    if (!progression::MissionsManager::Instance()->FirstChapterComplete()) return;
    _starterLimitDate = tools::Now() + duration;
    PartialSave("_starterLimitDate");
}

void PlayerProfile::OptOutStarterPack() {
    _starterOptedOut = true;
    PartialSave("_starterOptedOut");
}

void PlayerProfile::StarterPackBought() {
    _starterBought = true;
    PartialSave("_starterBought");
    OnStarterPackBought.Raise();
}

bool PlayerProfile::HasPassedOneDaySinceLastRatedPopUpSeen() const {
    return HasPassedOneDaySince(_lastRatedPopUpSeen);
}

bool PlayerProfile::CanRate() const {
    // The counter has to be exactly 0, which works because DecrementFightsForRating stops there.
    return _canRate && !_hasRated && HasPassedOneDaySinceLastRatedPopUpSeen() && _fightsForRatingCounter == 0;
}

void PlayerProfile::ForceAtLeastOneFightForRatingCounter() {
    // Turns 0 into 1 and leaves 3 at 3, so CanRate stays false until a fight is counted.
    _fightsForRatingCounter = std::max(1, _fightsForRatingCounter);
}

void PlayerProfile::EnableRateUs() {
    _fightsForRatingCounter = 0;
    _canRate = true;
    PartialSave();
}

void PlayerProfile::SetRated(bool hasRated) {
    _hasRated = hasRated;
    // This also runs for false: the prompt then waits a full day, and for as many counted fights
    // as the config sets.
    _lastRatedPopUpSeen = tools::Now();
    _fightsForRatingCounter = shell::GameConfig::PlayerConfig().FightsForRatingCounter;
    PartialSave();
}

void PlayerProfile::DecrementFightsForRating() {
    if (_fightsForRatingCounter <= 0) return;
    --_fightsForRatingCounter;
    PartialSave("_fightsForRatingCounter");
}

void PlayerProfile::SetLatestStoreNotificationCounterRegistered(int counter) {
    _latestStoreNotificationCounterRegistered = counter;
    PartialSave("_latestStoreNotificationCounterRegistered");
}

bool PlayerProfile::AreThereNewNotificationsForTheStore() const {
    return _latestStoreNotificationCounterRegistered < shell::GameConfig::PlayerConfig().latestStoreNotificationCounter;
}

void PlayerProfile::ClearRegisteredStoreNotifications() {
    // With 3 registered and 5 in the config, the first call stores 5 and raises the event; the
    // next one returns here.
    if (!AreThereNewNotificationsForTheStore()) return;
    SetLatestStoreNotificationCounterRegistered(shell::GameConfig::PlayerConfig().latestStoreNotificationCounter);
    OnClearStoreNotifications.Raise();
}

}  // namespace player
