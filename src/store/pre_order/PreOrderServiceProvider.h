#pragma once

#include <functional>
#include <vector>

#include "player/compensation/CompensationRewardsBundle.h"

namespace store {

/// The gift for those who ordered the game early, described by a catalogue item.
///
/// No screen asks for it: the compensation screen shows a bundle without granting it, and nothing records who is owed
/// one. Whoever runs such a campaign has to supply both.
class PreOrderServiceProvider {
public:
    /// Built when first asked for, and kept for the run.
    static player::CompensationRewardsBundle& PreOrderReward();
    /// Shows the gift in front of the given bundles. With nothing to show, `onClose` runs at once.
    static void OpenPreOrderScreen(std::vector<player::CompensationRewardsBundle> compensations,
                                   std::function<void()> onClose);
};

}  // namespace store
