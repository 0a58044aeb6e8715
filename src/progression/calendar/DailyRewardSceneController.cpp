/*
 * Builds one item for each day of the player's cycle and closes once a day has been claimed, or
 * right after setup if none can be.
 */
#include "progression/calendar/DailyRewardSceneController.h"

#include "engine/assets/Assets.h"
#include "progression/calendar/DailyRewardItem.h"
#include "progression/calendar/DailyRewardsConfig.h"
#include "shell/config/GameConfig.h"

namespace progression {

engine::Routine DailyRewardSceneController::InitializeScene() {
    const DailyRewardData* cycle = shell::GameConfig::DailyRewards().TryGetCurrentDailyEvent();
    for (int index = 0; cycle && index < cycle->DayCount(); ++index) {
        auto* day = engine::Instantiate<DailyRewardItem>(_dayTemplate, _daysContainer);
        day->Initialize(cycle->rewardsPerDay[index], index);
        day->OnClaimed.Subscribe(this, &DailyRewardSceneController::Close);
        // Initialize has to run first, since it sets the state read here.
        _hasDayToClaim = _hasDayToClaim || day->State() == DailyRewardItemState::Current;
    }
    co_return;
}

void DailyRewardSceneController::PostInitialization() {
    // With no Current day no tap could claim, and OnBack does nothing, so the player could not
    // leave.
    if (!_hasDayToClaim) Close();
}

}  // namespace progression
