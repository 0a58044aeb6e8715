#pragma once

#include "engine/core/Component.h"
#include "progression/calendar/DailyRewardItemState.h"
#include "tools/services/Singleton.h"

namespace progression {

struct LostDay;

/// Offers the login calendar and the season pass, and grants their days.
class DailyRewardManager : public engine::Component, public tools::Singleton<DailyRewardManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the calendar when a claim is due.
    void TryToDisplayDailyRewards();
    void ClaimDailyReward();

    /// Unforced, the pass opens once a date at most, and the calendar is tried whenever it does not.
    bool TryToDisplaySeasonPass(bool forceDisplay = false);
    void ClaimSeasonPassReward(int dayIndex);
    /// Grants these days in one reveal and marks them received.
    void GrantSeasonDays(const std::vector<LostDay>& days, const std::string& titleOverride = {});
    bool SeasonPassFinalReward(int dayIndex) const;

    DailyRewardItemState GetDailyRewardState(int dayIndex, bool seasonPass) const;

    /// Takes today's place in the current season. It is kept until the next call, so that the days on an open screen
    /// do not shift at midnight.
    void ReadSeasonPosition();
    /// The index of today in the season.
    int DaysPassed() const { return _daysPassed; }
    /// No day before the final one is missing.
    bool SeasonCompleted() const { return _seasonCompleted; }

protected:
    void Awake() override;

private:
    /// The pass brings the days gone by wherever it was bought: on its screen, or by a purchase that a restart ends.
    void GrantDaysGoneBy();

    int _daysPassed = 0;
    bool _seasonCompleted = false;
};

}  // namespace progression
