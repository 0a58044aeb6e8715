#pragma once

#include <deque>

#include "progression/rewards/RewardsBundle.h"

namespace progression {

/// The results of random packs on their way to the reveal screen. They outlive any one screen: a result that arrives
/// late is shown by the next reveal.
struct GachaResults {
    /// In order of arrival.
    std::deque<RewardsBundle> gachaRewardsStack;
    /// Packs that the backend has not answered for yet, one way or the other.
    int awaited = 0;

    static GachaResults& Current();
    /// Asks the backend to open a pack, recorded as pending.
    static void Open(const std::string& gachaID);

    std::optional<RewardsBundle> TakeNext();
};

}  // namespace progression
