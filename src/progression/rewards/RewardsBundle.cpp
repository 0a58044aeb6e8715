/*
 * Grants the rewards of a bundle and leads the player through the screens that follow. Without
 * card packs the path is direct: grant, story scene of a student, then the reveal or the season
 * pass screen. With card packs the bundle is split: the packs go to the backend while the other
 * rewards take the direct path, and a shared PackDelivery joins the two branches before the packs
 * are shown.
 */
#include "progression/rewards/RewardsBundle.h"

#include <algorithm>
#include <memory>

#include "player/backend/PlayFabManager.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/packs/RewardRevealCardGachaSceneModel.h"
#include "progression/reveal/RewardRevealSceneModel.h"
#include "progression/rewards/GachaResults.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace progression {

namespace {

/// The card packs of a bundle. They are shown once the backend has answered and the other rewards have been seen.
struct PackDelivery {
    RewardRevealCardGachaSceneModel model;
    bool display = false;
    int cameraDepth = -1;
    // One step is the backend's answer, the other the end of the remaining rewards. They may
    // finish in either order, but each must call FinishStep exactly once.
    int stepsLeft = 2;

    void FinishStep() {
        if (--stepsLeft > 0) return;
        // After a failed request `gachas` is still empty, so the close callback runs at once in
        // place of a pack screen.
        if (display && !model.gachas.empty()) {
            tools::OpenPopup(tools::SceneIdentifier::RewardsGachaScreen, model,
                             {.useTransitionOverlay = true, .queueOnWorking = true, .cameraDepth = cameraDepth});
        } else if (model.OnCloseCallback) {
            model.OnCloseCallback();
        }
    }
};

// Both callbacks share ownership of the delivery, which keeps it alive after the caller has
// returned. A failure finishes the step as well, since the caller's `onClose` would otherwise
// never run.
void RequestPacks(const std::shared_ptr<PackDelivery>& delivery) {
    player::PlayFabManager::RequestCardGacha(
        delivery->model.contexts, {},
        [delivery](const std::vector<RewardsBundle>& packs) {
            delivery->model.gachas = packs;
            delivery->FinishStep();
        },
        [delivery](const protocol::PlayFabError& error) {
            player::PlayFabManager::OnPlayFabError(error);
            delivery->FinishStep();
        },
        true);
}

}  // namespace

const Reward* RewardsBundle::FirstOfType(RewardType type) const {
    const auto found = std::ranges::find(rewards, type, &Reward::Type);
    return found == rewards.end() ? nullptr : &*found;
}

void RewardsBundle::ProcessBundle() {
    for (Reward& reward : rewards) reward.ProcessReward();
}

void RewardsBundle::ProcessAndDisplayRewardBundle(bool display, std::function<void()> onClose, int cameraDepth,
                                                  const std::string& titleOverride) {
    if (!HasCardGachaRewardInBundle()) {
        ProcessBundle();
        // The copy is taken after the grant, so it holds the rewritten rewards, and it lets the
        // display run after this bundle is gone.
        PlayNarrativeOfPurchasedStudent([granted = *this, display, onClose, cameraDepth, titleOverride] {
            if (display) granted.DisplayRewardsBundle(onClose, cameraDepth, titleOverride);
        });
        return;
    }

    const auto delivery = std::make_shared<PackDelivery>(PackDelivery{.display = display, .cameraDepth = cameraDepth});
    delivery->model.OnCloseCallback = std::move(onClose);
    RewardsBundle others;
    for (const Reward& reward : rewards) {
        if (reward.Type == RewardType::CardGacha) {
            delivery->model.contexts.push_back(reward.ID);
        } else {
            // Copies are granted from here on, so the entries of this bundle itself stay as
            // configured.
            others.rewards.push_back(reward);
        }
    }
    RequestPacks(delivery);

    const bool showOthers = display && others.Count() > 0;
    // `others` holds no card packs, so this call takes the direct path and goes no deeper.
    others.ProcessAndDisplayRewardBundle(
        showOthers, [delivery] { delivery->FinishStep(); }, cameraDepth, titleOverride);
    // Without a display the direct path never calls its `onClose`, so the step is finished here. A
    // bundle of packs alone, for example, has no others to show and waits only for the backend.
    if (!showOthers) delivery->FinishStep();
}

void RewardsBundle::DisplayRewardsBundle(std::function<void()> onClose, int cameraDepth,
                                         const std::string& titleOverride) const {
    if (const Reward* pass = GetSeasonPass()) {
        const std::string seasonID = pass->ID;  // `onClose` may end the life of this bundle.
        if (onClose) onClose();
        // Granting a pass only subscribed its purchase to the loading of the pass screen, so that
        // screen has to open next. The check is the same one the grant made.
        if (shell::GameConfig::SeasonPass().CanGrantPass(seasonID)) {
            DailyRewardManager::Instance()->TryToDisplaySeasonPass(true);
        } else {
            tools::Toast(tools::Text("SeasonPass.Invalid"));
        }
        return;
    }

    RewardRevealSceneModel model;
    model.rewardsBundleReceived = *this;
    model.titleOverride = titleOverride;
    model.OnCloseCallback = std::move(onClose);
    tools::OpenPopup(tools::SceneIdentifier::RewardsScreen, std::move(model),
                     {.useTransitionOverlay = true, .queueOnWorking = true, .cameraDepth = cameraDepth});
}

void RewardsBundle::PlayNarrativeOfPurchasedStudent(std::function<void()> onFinished) const {
    if (const Reward* student = GetStudentReward()) {
        tools::CallEvent(tools::GameEvents::OnStaffPurchased,
                         tools::StaffEventParams(student->ID).Finally(std::move(onFinished)));
    } else if (onFinished) {
        // Without a student the callback runs before this method returns; an empty one is allowed.
        onFinished();
    }
}

void RewardsBundle::StackGacha() const {
    // Stores a copy at the back, while TakeNext takes from the front, so packs are revealed in the
    // order they were stacked.
    GachaResults::Current().gachaRewardsStack.push_back(*this);
}

}  // namespace progression
