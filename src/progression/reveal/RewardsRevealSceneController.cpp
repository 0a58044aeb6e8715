/*
 * Fills the reveal screen one batch at a time: the granted rewards first, then the stacked results
 * of random packs. InitializeScene and Continue both reach ShowRewards, which rebuilds the items
 * and starts the coroutine that brings the continue button back. A batch with nothing to show is
 * passed over for the next one. `_items` holds what is on screen, `_studentReward` a student kept
 * for a separate screen.
 */
#include "progression/reveal/RewardsRevealSceneController.h"

#include <algorithm>

#include "progression/reveal/RewardRevealItem.h"
#include "progression/rewards/GachaResults.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"

namespace progression {

engine::Routine RewardsRevealSceneController::InitializeScene() {
    const RewardRevealSceneModel& model = *Model();
    _rewardTitle->SetText(model.titleOverride.empty() ? tools::Text("Reward.Desc") : model.titleOverride);
    _continueButton->SetActive(false);

    RewardsBundle all = model.rewardsBundleReceived.value_or(RewardsBundle());
    if (model.rewardReceived) all.rewards.insert(all.rewards.begin(), *model.rewardReceived);
    if (ShowRewards(all.rewards) || !all.HasGachaRewardInBundle()) co_return;

    // The stack is tried before the count, so a result already there is shown even with nothing
    // awaited. If the answers bring nothing to show, the loop ends and PostInitialization closes
    // the empty screen.
    const GachaResults& results = GachaResults::Current();
    while (!ShowNextStackedRewards() && results.awaited > 0) co_await engine::NextFrame();
}

void RewardsRevealSceneController::PostInitialization() {
    if (_items.empty()) Close();
}

bool RewardsRevealSceneController::ShowRewards(std::vector<Reward> rewards) {
    std::erase_if(rewards, [](const Reward& reward) { return RewardRevealItem::TemplateKey(reward).empty(); });
    // Searched after the filter, so a student who is the only showable reward stays on this
    // screen. Of three showable rewards with one student, two stay and the student waits for
    // Continue.
    const auto student = std::ranges::find(rewards, RewardType::Staff, &Reward::Type);
    if (rewards.size() > 1 && student != rewards.end()) {
        _studentReward = *student;
        rewards.erase(student);
    }

    for (QQuickItem* item : std::exchange(_items, {})) engine::DestroyImmediate(item);
    _includesStaff = false;
    for (const Reward& reward : rewards) {
        // The index counts the items made so far, so a reward that yields no item leaves no gap.
        QQuickItem* item = RewardRevealItem::Create(reward, _rewardsContainer, static_cast<int>(_items.size()));
        if (!item) continue;
        _items.push_back(item);
        _includesStaff = _includesStaff || reward.Type == RewardType::Staff;
        tools::CallEvent(tools::GameEvents::OnRewardReceived, tools::RewardEventParams(reward.Type, reward.ID));
    }
    if (_items.empty()) return false;

    StartCoroutine(OfferContinue());
    return true;
}

bool RewardsRevealSceneController::ShowNextStackedRewards() {
    while (const std::optional<RewardsBundle> next = GachaResults::Current().TakeNext()) {
        if (ShowRewards(next->rewards)) return true;
    }
    return false;
}

engine::Routine RewardsRevealSceneController::OfferContinue() {
    co_await _opening->Play();
    if (_includesStaff) co_await engine::Seconds(_studentRewardDelay);
    _continueButton->SetActive(true);
}

void RewardsRevealSceneController::Continue() {
    _continueButton->SetActive(false);
    // Emptied before the next batch is shown, because ShowRewards may set another student aside in
    // the same field.
    const std::optional<Reward> student = std::exchange(_studentReward, std::nullopt);
    if (!ShowNextStackedRewards()) Close();
    if (student) student->DisplayReward();
}

void RewardsRevealSceneController::OnExit() {
    if (Model()->OnCloseCallback) Model()->OnCloseCallback();
}

}  // namespace progression
