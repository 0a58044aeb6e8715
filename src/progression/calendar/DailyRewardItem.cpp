/*
 * Takes a login day's state from the manager, and on a tap stamps the current day before having
 * its reward granted.
 */
#include "progression/calendar/DailyRewardItem.h"

#include "progression/calendar/DailyRewardManager.h"

namespace progression {

void DailyRewardItem::RefreshState() {
    SetState(DailyRewardManager::Instance()->GetDailyRewardState(DayIndex(), false));
}

void DailyRewardItem::Tapped() {
    if (State() == DailyRewardItemState::Current) StartCoroutine(Claim());
}

engine::Routine DailyRewardItem::Claim() {
    constexpr double kStampSeconds = 0.3;
    // Set before the wait, so a second tap within the 0.3 seconds no longer finds the day Current
    // and starts no second claim.
    SetState(DailyRewardItemState::Claimed);
    co_await engine::RealSeconds(kStampSeconds);
    DailyRewardManager::Instance()->ClaimDailyReward();
    OnClaimed();
}

}  // namespace progression
