/*
 * Shows a list of compensations one at a time. Show fills the properties from one bundle and
 * allows claiming; Claim blocks further taps and opens the reveal; OnRewardReceived then moves to
 * the next bundle, or closes the screen after the last and runs the model's callback.
 */
#include "player/compensation/CompensationSceneController.h"

#include <algorithm>

#include "player/backend/BackendTypes.h"
#include "shell/icons/UIRewardIcons.h"
#include "store/analytics/GameplayEvents.h"
#include "tools/text/DialogueManager.h"

namespace player {
namespace {

constexpr int kRevealDepth = 96;  // Above this screen.

QVariantMap SlotOfReward(const progression::Reward& reward, const shell::UIRewardIcons& icons) {
    const std::string& icon =
        reward.RewardImageOverride.empty() ? icons[reward.Type].iconRef : reward.RewardImageOverride;
    // A quantity of 5 reads "x5"; a reward without an amount gets an empty text.
    return {{"icon", QString::fromStdString(icon)},
            {"amount", reward.HasAmount() ? QString("x%1").arg(reward.Qty) : QString()}};
}

}  // namespace

engine::Routine CompensationSceneController::InitializeScene() {
    // The model must hold at least one compensation, as `at` throws on an empty list.
    Show(Model()->compensationRewards.at(0));
    co_return;
}

void CompensationSceneController::Show(const CompensationRewardsBundle& bundle) {
    _title = QString::fromStdString(tools::Text(bundle.titleKey));
    _descTitle = QString::fromStdString(tools::Text(bundle.descTitleKey));
    _desc = QString::fromStdString(tools::Text(bundle.descKey));
    _pictureKey = QString::fromStdString(bundle.PictureKey());
    _hasStudent = std::ranges::any_of(bundle.rewards, CompensationRewardsBundle::IsStudentOrSkin);

    const shell::UIRewardIcons icons;
    _rewards.clear();
    for (const progression::Reward& reward : bundle.rewards) {
        // Students and skins are left out because the picture stands for them. With four slots and
        // six other rewards, the first four are listed; the reveal still receives the whole
        // bundle.
        if (!CompensationRewardsBundle::IsStudentOrSkin(reward) && _rewards.size() < _slotCount) {
            _rewards.push_back(SlotOfReward(reward, icons));
        }
    }
    _processing = false;
    emit changed();
}

void CompensationSceneController::Claim() {
    // `exchange` returns the old value, so a second tap during a reveal stops here. The flag
    // starts as true, which also blocks claims before the first Show.
    if (std::exchange(_processing, true)) return;
    emit changed();
    const CompensationRewardsBundle& bundle = Model()->compensationRewards.at(_currentCompensation);
    if (!bundle.AnalyticID.empty()) store::GameplayEvents::CompensationReceived(bundle.AnalyticID);
    bundle.DisplayRewardsBundle(engine::Guard(this, [this] { OnRewardReceived(); }), kRevealDepth);
}

void CompensationSceneController::OnRewardReceived() {
    // The index moves on before the test. With two bundles it goes from 0 to 1 and shows the
    // second, then to 2, which ends the list.
    if (++_currentCompensation < Model()->compensationRewards.size()) {
        return Show(Model()->compensationRewards[_currentCompensation]);
    }
    Close();
    RunIfSet(Model()->OnCompensationScreenClose);
}

}  // namespace player
