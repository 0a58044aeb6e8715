/*
 * Claims the daily ranking rewards through a backend function, grants them and keeps the resulting
 * bundle for the rewards screen. Plain rewards are granted first, and card packs need a second
 * request whose contents are appended to the same bundle. Each path, failures included, ends in
 * the one finish callback, so the check always reports an end once its requests are answered.
 */
#include "player/rewards/VZDailyRankingRewardChecker.h"

#include "player/backend/CatalogRewards.h"
#include "player/backend/FunctionResult.h"
#include "player/backend/PlayFabManager.h"
#include "tools/text/DialogueManager.h"

namespace player {
namespace {

/// Ends with everything granted: the plain rewards, then the cards that were in the packs.
void GrantRankingRewards(const std::vector<progression::Reward>& rewards,
                         ResultAction<progression::RewardsBundle> onGranted) {
    progression::RewardsBundle granted;
    std::vector<std::string> packContexts;
    for (const progression::Reward& reward : rewards) {
        if (reward.Type == progression::RewardType::CardGacha) {
            // For a pack the ID is the context to request its cards with, so the pack itself does
            // not appear among the granted rewards.
            packContexts.push_back(reward.ID);
        } else {
            granted.rewards.push_back(reward);
        }
    }
    // Done before the packs are requested, so a failed pack request cannot cost the player the
    // plain rewards.
    GrantWhatCanBeGranted(granted);
    if (packContexts.empty()) return onGranted(granted);

    // The lambda is mutable because it appends to its own copy of the bundle.
    const auto onPacks = [granted, onGranted](const PlayFabManager::Bundles& packs) mutable {
        for (const progression::RewardsBundle& pack : packs) granted.Append(pack);
        onGranted(granted);
    };
    // If the packs fail, the check still ends, with the plain rewards alone.
    PlayFabManager::RequestCardGacha(
        packContexts, {}, onPacks, [=](const auto&) { onGranted(granted); }, true);
}

}  // namespace

void VZDailyRankingRewardChecker::CheckForDailyRankingReward() {
    // Only this last step touches the component, so it alone is guarded; the granting before it
    // captures no this. The bundle is stored before the flag, so whoever sees the check finished
    // finds the result.
    const ResultAction<progression::RewardsBundle> finish =
        engine::Guard(this, [this](const progression::RewardsBundle& granted) {
            _dailyRankingRewardsBundle = granted;
            _isFinished = true;
        });
    const auto onAnswer = [finish](const protocol::FunctionAnswer& answer) {
        using Rewards = std::vector<progression::Reward>;
        // An answer that cannot be read counts as no rewards and ends with an empty bundle.
        GrantRankingRewards(ReadFunctionResult<Rewards>(answer).value_or(Rewards()), finish);
    };
    // Reset before the request goes out, so that it cannot overwrite the result of a callback that
    // runs at once.
    _isFinished = false;
    PlayFabManager::ClaimFromFunction("CheckForDailyRankingReward", protocol::Json::object(), onAnswer,
                                      [finish](const auto&) { finish({}); });
}

void VZDailyRankingRewardChecker::TryToOpenDailyRankingRewardsScreen(Action onClosed) {
    if (_dailyRankingRewardsBundle.Count() == 0) return RunIfSet(onClosed);
    _dailyRankingRewardsBundle.DisplayRewardsBundle(std::move(onClosed), -1,
                                                    tools::Text("DailyRanking.Reward.Subtitle"));
}

}  // namespace player
