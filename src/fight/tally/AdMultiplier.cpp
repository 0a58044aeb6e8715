/*
 * Pays the rewards that an advert multiplies and raises the model's amounts to match. Coins,
 * energy and cards are settled at once, stars only after the backend has answered.
 */
#include "fight/tally/AdMultiplier.h"

#include <algorithm>

#include "fight/config/FightingConfig.h"
#include "fight/config/FightingModes.h"
#include "fight/tally/FightingTallyModel.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"

namespace fight {

engine::Routine ProcessAndUpdateAdMultipliedBundle(FightingTallyModel* tally) {
    // The plain reward is not paid again here. With a multiplier of 3, extra is 2: for 100 coins,
    // 200 more are paid and the model shows 300. A multiplier of 0 gives no extra.
    const int extra = std::max(0, shell::GameConfig::FightingConfig().AdRewardMultiplier - 1);
    tally->adRewardsMultiplied = true;
    tally->enableMultiplierPopup = false;
    // Must be taken before the amounts below are overwritten, as the screen counts up from these.
    tally->shownBeforeAdvert = {tally->cashRewarded, tally->energyRewarded, tally->starsRewarded};

    auto* profile = player::PlayerProfile::Instance();
    profile->ModifySoftCurrency(tally->cashRewarded * extra, true, store::ESoftSources::eMatchReward);
    profile->ModifyEnergy(tally->energyRewarded * extra, true, true);
    tally->cashRewarded *= extra + 1;
    tally->energyRewarded *= extra + 1;

    for (auto& bundle : tally->gachaReward) {
        for (auto& reward : bundle.rewards) {
            progression::Reward again = reward;
            again.Qty *= extra;
            again.ProcessReward();
            reward.Qty *= extra + 1;
        }
    }

    if (!shell::GameConfig::FightingModes().DailyRanking.isEnabled) co_return;
    const engine::Pending<> counted;
    player::VZProfile::Instance()->UpdateStarsStatistic(tally->starsRewarded * extra, counted.Resolver(true),
                                                        counted.Resolver(false));
    // Refused stars keep their plain amount.
    if (co_await counted) tally->starsRewarded *= extra + 1;
}

}  // namespace fight
