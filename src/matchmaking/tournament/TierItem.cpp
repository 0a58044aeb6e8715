/*
 * Shows one tier's rewards and works out from the event and the clock whether the row is reached,
 * claimable or done. `Setup` must come first and its mode must outlive the row, since the later
 * checks read it through a kept pointer.
 */
#include "matchmaking/tournament/TierItem.h"

#include "fight/config/FightModeConfig.h"
#include "player/progress/VZProfile.h"
#include "shell/icons/UIRewardIcons.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace matchmaking {
namespace {

QVariantMap RewardChip(const std::string& icon, int amount) {
    return {{"icon", QString::fromStdString(icon)}, {"amount", amount}};
}

}  // namespace

void TierItem::Setup(const fight::FightModeConfig& mode, int tier) {
    _mode = &mode;
    _tier = tier;
    _title = QString::fromStdString(tools::Text("Tournament.TierID", tier + 1));
    // `at` throws for a tier beyond the list; the caller stays within the shorter of the two
    // lists.
    _medalsNeeded = mode.eventConfig->medalsNeededPerTier.at(tier);
    _rewards.clear();
    const shell::UIRewardIcons icons;
    for (const progression::Reward& reward : mode.eventConfig->rewardsPerTier.at(tier).rewards) {
        if (reward.Type == progression::RewardType::Trophy) {
            // Prepending also reverses the trophies: coins, trophy A, trophy B become B, A, coins.
            _rewards.prepend(RewardChip(player::PublicProfileData::ToTrophyID(reward.ID), 1));
        } else {
            _rewards.append(RewardChip(shell::RewardPicture(reward, icons), reward.Qty));
        }
    }
    emit rewardsChanged();
    CheckIfClaimable();
}

void TierItem::CheckIfClaimable() {
    const auto& event = *_mode->eventConfig;
    // An exact match, so reaching tier 1 doesn't make tier 2 claimable as well.
    _reached = event.GetTier(_mode->Stat()) == _tier;
    _claimable = _reached && event.IsEventClaimable();
    _done = !_claimable && tools::Now() >= event.endingActiveTime;
    emit changed();
}

void TierItem::ClaimReward() {
    // The claiming time may have run out since the flags were last set.
    CheckIfClaimable();
    if (!_claimable) {
        return;
    }
    player::VZProfile::Instance()->ClaimEvent(_mode->eventConfig->eventID);
    // A copy, so processing the bundle leaves the config as it is.
    progression::RewardsBundle tierRewards = _mode->eventConfig->rewardsPerTier.at(_tier);
    tierRewards.ProcessAndDisplayRewardBundle(true);
    CheckIfClaimable();
}

}  // namespace matchmaking
