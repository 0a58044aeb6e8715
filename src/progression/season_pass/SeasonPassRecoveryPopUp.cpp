/*
 * Lists the lost days from the model, prices them together and sells them in one purchase.
 * InitializeScene fixes the cost that BuyRecovery later charges, so the price shown is the price
 * paid.
 */
#include "progression/season_pass/SeasonPassRecoveryPopUp.h"

#include "engine/assets/Assets.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/calendar/DailyRewardItemBase.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/season_pass/SeasonPassSceneController.h"
#include "shell/config/GameConfig.h"
#include "tools/scenes/SceneFlowHandler.h"

namespace progression {

engine::Routine SeasonPassRecoveryPopUp::InitializeScene() {
    const std::vector<LostDay>& days = Model()->seasonPassLost;
    for (const LostDay& day : days) {
        engine::Instantiate<DailyRewardItemBase>(_recoveryItem, _recoveryItemsContainer)
            ->Initialize(day.bundle, day.index);
    }
    // Three days at 10 each would cost 30. Setting the property stores `_cost` and notifies the
    // scene, and it has to come before the button compares the balance with it.
    setProperty("cost", shell::GameConfig::SeasonPass().RecoveryDayCost * static_cast<int>(days.size()));
    _buyButton->SetInteractable(player::PlayerProfile::Instance()->HardCurrency() >= _cost);
    co_return;
}

void SeasonPassRecoveryPopUp::PostInitialization() {
    if (!tools::SceneFlowHandler::GetLastSceneOfType<SeasonPassSceneController>()) Close();
}

void SeasonPassRecoveryPopUp::BuyRecovery() {
    // A season that has ended under the open pop-up has taken the pass with it, and has nothing left to sell.
    const bool onSale = shell::GameConfig::SeasonPass().TryGetCurrentSeasonPassEvent() &&
                        player::VZProfile::Instance()->LastSeasonPassBought();
    if (onSale) {
        // Payment comes before the grant. If it is refused, nothing is granted and the pop-up
        // stays open.
        if (!player::PlayerProfile::Instance()->ModifyHardCurrency(-_cost)) return;
        DailyRewardManager::Instance()->GrantSeasonDays(Model()->seasonPassLost);
        // Called after the grant, so the listener already finds the days granted.
        if (Model()->OnRecoveryBought) Model()->OnRecoveryBought();
    }
    Close();
}

}  // namespace progression
