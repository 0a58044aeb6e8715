/*
 * Fills a day's bound texts and picture from its bundle, then lets the subclass settle its state.
 */
#include "progression/calendar/DailyRewardItemBase.h"

#include "tools/text/DialogueManager.h"

namespace progression {

void DailyRewardItemBase::Initialize(const DailyRewardsBundle& day, int index) {
    _rewardDayIndex = index;
    _dayText = QString::fromStdString(tools::Text("DailyLogin.Day", index + 1));
    // A day without rewards, or whose first reward has no amount, shows no text; a Qty of 50 gives
    // "x50".
    _amountText = day.rewards.empty() || !day.rewards.front().HasAmount()
                      ? QString()
                      : QStringLiteral("x%1").arg(day.rewards.front().Qty);
    _pictureKey = QString::fromStdString(day.rewardsImgAddress);
    _special = day.isSpecial;
    // Comes after the index is stored, because an override looks its state up by DayIndex().
    RefreshState();
    emit changed();
}

void DailyRewardItemBase::SetState(DailyRewardItemState state) {
    _state = state;
    emit changed();
}

}  // namespace progression
