/*
 * Grants the student the buyer picked, records the choice and closes the starter pack screen. If
 * the student is not owned yet, the narrative is started first and receives these steps as its
 * callback.
 */
#include "store/starter_pack/StarterPackStudentSelector.h"

#include "player/progress/VZProfile.h"
#include "progression/rewards/RewardsBundle.h"
#include "store/starter_pack/StarterPackSceneController.h"
#include "tools/scenes/TransitionManager.h"

namespace store {

void StarterPackStudentSelector::GrantStaff() {
    // The order matters: without a selection the first test returns before the exchange, so a
    // later call can still grant. The first call with a selection sets the flag, and repeats stop
    // here.
    if (_selectedStaffID.isEmpty() || std::exchange(_granted, true)) {
        return;
    }
    const progression::Reward student = {
        .Type = progression::RewardType::Staff, .ID = _selectedStaffID.toStdString(), .Qty = 1};
    const auto finish = [student] {
        // The captured value is const, so the reward is processed on a copy.
        progression::Reward reward = student;
        reward.ProcessReward();
        reward.DisplayReward(StarterPackSceneController::DisplaySeasonPassOrRateUs);
        player::VZProfile::Instance()->SetStarterPackStudentSelected(true);
        tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::StarterPackScreen);
    };
    if (player::VZProfile::Instance()->IsStaffOwned(student.ID)) {
        finish();
    } else {
        progression::RewardsBundle{{student}}.PlayNarrativeOfPurchasedStudent(finish);
    }
}

}  // namespace store
