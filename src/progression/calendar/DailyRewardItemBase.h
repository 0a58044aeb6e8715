#pragma once

#include "progression/calendar/DailyRewardItemState.h"
#include "progression/collection/HoldableButton.h"
#include "progression/rewards/DailyRewardsBundle.h"

namespace progression {

/// One day on the calendar, on the season pass or in the list of lost days. This class only shows it.
class DailyRewardItemBase : public HoldableButton {
    Q_OBJECT
    QML_ELEMENT
    /// Counted from 1.
    Q_PROPERTY(int dayNumber READ DayNumber NOTIFY changed)
    Q_PROPERTY(QString dayText MEMBER _dayText NOTIFY changed)
    /// The amount of the day's first reward.
    Q_PROPERTY(QString amountText MEMBER _amountText NOTIFY changed)
    Q_PROPERTY(QString pictureKey MEMBER _pictureKey NOTIFY changed)
    Q_PROPERTY(bool special MEMBER _special NOTIFY changed)
    /// The name of a DailyRewardItemState.
    Q_PROPERTY(QString dayState READ StateName NOTIFY changed)

public:
    void Initialize(const DailyRewardsBundle& day, int index);
    virtual void RefreshState() {}
    DailyRewardItemState State() const { return _state; }

signals:
    void changed();

protected:
    int DayIndex() const { return _rewardDayIndex; }
    void SetState(DailyRewardItemState state);

private:
    int DayNumber() const { return _rewardDayIndex + 1; }
    QString StateName() const { return QString::fromStdString(protocol::EnumName(_state)); }

    int _rewardDayIndex = -1;
    DailyRewardItemState _state = DailyRewardItemState::Pending;
    QString _dayText;
    QString _amountText;
    QString _pictureKey;
    bool _special = false;
};

}  // namespace progression
