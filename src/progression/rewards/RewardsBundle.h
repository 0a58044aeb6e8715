#pragma once

#include <functional>
#include <string>
#include <vector>

#include "progression/rewards/Reward.h"

namespace progression {

/// Rewards in the order they are granted and shown. Granting rewrites them, so grant a copy of a configured bundle.
struct RewardsBundle {
    std::vector<Reward> rewards;

    int Count() const { return static_cast<int>(rewards.size()); }
    Reward& operator[](int index) { return rewards.at(index); }
    const Reward& operator[](int index) const { return rewards.at(index); }
    void Append(const RewardsBundle& other) {
        rewards.insert(rewards.end(), other.rewards.begin(), other.rewards.end());
    }

    /// Grants every reward. One that fails stops the rest and throws; card packs cannot be granted this way.
    void ProcessBundle();
    /// Grants everything, card packs included, then shows it when `display` is set. `onClose` runs once, after the
    /// last screen; without `display` it runs only for a bundle with card packs, once the backend has answered.
    void ProcessAndDisplayRewardBundle(bool display, std::function<void()> onClose = {}, int cameraDepth = -1,
                                       const std::string& titleOverride = {});
    /// Shows rewards that have been granted. A season pass leads to the pass screen instead.
    void DisplayRewardsBundle(std::function<void()> onClose = {}, int cameraDepth = -1,
                              const std::string& titleOverride = {}) const;

    const Reward* GetSeasonPass() const { return FirstOfType(RewardType::SeasonPass); }
    const Reward* GetStudentReward() const { return FirstOfType(RewardType::Staff); }
    bool HasGachaRewardInBundle() const { return FirstOfType(RewardType::Gacha) != nullptr; }
    bool HasCardGachaRewardInBundle() const { return FirstOfType(RewardType::CardGacha) != nullptr; }

    /// Plays the story scene of the bundle's first student, if there is one, and then runs `onFinished`.
    void PlayNarrativeOfPurchasedStudent(std::function<void()> onFinished) const;
    /// Leaves this bundle, the result of a random pack, for the reveal screen to show.
    void StackGacha() const;

    bool operator==(const RewardsBundle&) const = default;

private:
    const Reward* FirstOfType(RewardType type) const;
};
BOOST_DESCRIBE_STRUCT(RewardsBundle, (), (rewards))

}  // namespace progression
