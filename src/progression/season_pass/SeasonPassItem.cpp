/*
 * Turns the season state kept by DailyRewardManager into the look of one day, and a tap into a
 * claim or an offer to recover lost days.
 */
#include "progression/season_pass/SeasonPassItem.h"

#include "fight/config/FightingConfig.h"
#include "player/progress/VZProfile.h"
#include "progression/calendar/DailyRewardManager.h"
#include "shell/config/GameConfig.h"

namespace progression {

void SeasonPassItem::Awake() {
    const double tapLimit = shell::GameConfig::FightingConfig().swipeRecognitionTime;
    SetPressTimes(tapLimit, 2 * tapLimit);
}

void SeasonPassItem::RefreshState() {
    const DailyRewardManager& manager = *DailyRewardManager::Instance();
    // Written through the property so that a change of `_locked` also emits lockChanged.
    setProperty("locked", _isFinal && !manager.SeasonCompleted());
    SetState(manager.GetDailyRewardState(DayIndex(), true));
}

void SeasonPassItem::Tapped() {
    if (!player::VZProfile::Instance()->LastSeasonPassBought()) return;

    // The lock is tested before the state, so a final day that is current but still locked leads
    // to the offer, not to a claim.
    if (_locked || State() == DailyRewardItemState::Lost) {
        OnPressLostItem();
    } else if (State() == DailyRewardItemState::Current) {
        DailyRewardManager::Instance()->ClaimSeasonPassReward(DayIndex());
        RefreshState();
    }
}

}  // namespace progression
