/*
 * Runs the room that pays hard currency for adverts. `VZProfile` keeps the count and the cooldown,
 * and the room mirrors them in its state and its QML properties. `WatchRoomAd` subscribes to the
 * advert's outcome and starts the video; the reward raises the counter, and closing or cancelling
 * ends the watch and drops the subscriptions.
 */
#include "building/rooms/AdsRoomController.h"

#include <cmath>

#include "engine/assets/Texts.h"
#include "player/config/PlayerConfig.h"
#include "player/progress/VZProfile.h"
#include "player/state/RoomSaveState.h"
#include "progression/rewards/RewardsBundle.h"
#include "shell/config/GameConfig.h"
#include "store/ads/AdManager.h"
#include "tools/time/TimeManager.h"

namespace building {

int AdsRoomController::Payout() {
    const auto& config = shell::GameConfig::PlayerConfig();
    const float multiplier = config.subscriptionConfig ? config.subscriptionConfig->AdsHCMultiplier : 1;
    // `nearbyint` rounds halves to the even number in the default mode: 5 gems at 1.5 make 7.5 and
    // pay 8, while 3 make 4.5 and pay 4.
    return static_cast<int>(std::nearbyint(static_cast<float>(config.AmountOfHCForWatchingRoomAd) * multiplier));
}

void AdsRoomController::CheckTimedJob(bool snap) {
    // Refreshes the lock first, because the timer is shown only during a cooldown.
    CheckIfCanWatchRoomAd();
    if (!_locked) return;
    const auto* profile = player::VZProfile::Instance();
    const protocol::DateTime start = profile->TimeCooldownStarted();
    // Passes the elapsed time and the full length, both measured from the start of the cooldown.
    ShowTimer(tools::Now() - start, profile->TimeCooldownWillFinish() - start, snap);
}

void AdsRoomController::CheckIfCanWatchRoomAd() {
    const auto* profile = player::VZProfile::Instance();
    _locked = !profile->CanWatchRoomAd();
    _rss->CurrentState = _locked ? RoomState::AdsCoolingDown : RoomState::Idle;
    _remainingAds = QString::fromStdString(engine::FormatNumber(profile->RemainingRoomAds()));
    emit offerChanged();
}

void AdsRoomController::WatchRoomAd() {
    // `_watching` blocks a second tap, which would subscribe and start a video again.
    if (_watching || FollowsCameraDrag() || !player::VZProfile::Instance()->CanWatchRoomAd()) return;
    // Going through the property emits `offerChanged`, which a plain assignment would not.
    setProperty("watching", true);
    auto* adverts = store::AdManager::Instance();
    // Subscribed before the video starts, so that no outcome is missed.
    adverts->OnRewardBundleProcessed.Subscribe(this, &AdsRoomController::IncreaseRoomAdsWatched);
    adverts->OnRewardsScreenClosed.Subscribe(this, &AdsRoomController::RoomAdClosed);
    adverts->AdCancelledCallback.Subscribe(this, &AdsRoomController::RoomAdClosed);
    const progression::Reward gems{
        .Type = progression::RewardType::HardCurrency, .Qty = Payout(), .displayBonusColor = true};
    adverts->ShowRewardVideo(progression::RewardsBundle{{gems}}, store::EAdEvent::adsRoom, true);
}

void AdsRoomController::IncreaseRoomAdsWatched() {
    // Counted before the check, so that the lock and the remaining number take in this advert.
    player::VZProfile::Instance()->IncreaseWatchRoomAdCounter();
    CheckTimedJob(true);
}

void AdsRoomController::RoomAdClosed() {
    // Assigned without a signal, because `CheckTimedJob` below emits `offerChanged`.
    _watching = false;
    RemoveAdCallbacks();
    CheckTimedJob(true);
}

void AdsRoomController::RemoveAdCallbacks() {
    auto* adverts = store::AdManager::Instance();
    adverts->OnRewardBundleProcessed.Unsubscribe(this);
    adverts->OnRewardsScreenClosed.Unsubscribe(this);
    adverts->AdCancelledCallback.Unsubscribe(this);
}

}  // namespace building
