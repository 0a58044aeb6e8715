#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "player/backend/BackendTypes.h"
#include "progression/rewards/RewardsBundle.h"

namespace player {

/// Collects what the player's place in past daily rankings has earned, and shows it when asked.
class VZDailyRankingRewardChecker : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Grants what is due, even when this component has gone before the answer.
    void CheckForDailyRankingReward();
    /// True once the check has ended, however it went.
    bool IsFinished() const { return _isFinished; }
    /// With nothing to show, `onClosed` runs at once.
    void TryToOpenDailyRankingRewardsScreen(Action onClosed = {});

private:
    bool _isFinished = false;
    progression::RewardsBundle _dailyRankingRewardsBundle;
};

}  // namespace player
