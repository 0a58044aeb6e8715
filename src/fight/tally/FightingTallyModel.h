#pragma once

#include <string>
#include <vector>

#include "fight/match/EndScreenType.h"
#include "progression/rewards/RewardsBundle.h"
#include "tools/scenes/SceneModel.h"

namespace fight {

/// The input of the results screen. Everything in it has already been paid.
struct FightingTallyModel : tools::SceneModel {
    /// How the local fighter did.
    struct Statistics {
        int cardsUsed = 0;
        int highestDamageDone = 0;
        int energySpent = 0;
        int healthLost = 0;
    };

    std::string EndScreenTypeText;
    EndScreenType Result = EndScreenType::Winner;
    std::string staffID;
    Statistics statistics;
    int cashRewarded = 0;
    int xpRewarded = 0;
    int medalsRewarded = 0;
    int energyRewarded = 0;
    int lastEnergyCache = 0;  ///< The balance before `energyRewarded`.
    int starsRewarded = 0;
    std::vector<progression::RewardsBundle> gachaReward;  ///< Empty without a card pack.
    bool adRewardsMultiplied = false;
    struct Amounts {
        int cash = 0;
        int energy = 0;
        int stars = 0;
    };
    /// What the screen had counted to before the advert multiplied it; the screen opened again counts on from there.
    Amounts shownBeforeAdvert;
    bool enableMultiplierPopup = false;

    /// The pack's first bundle holds one reward per card; a pack that came back without any shows no cards.
    bool HasCards() const { return !gachaReward.empty() && !gachaReward.front().rewards.empty(); }
};

}  // namespace fight
