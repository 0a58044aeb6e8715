#pragma once

#include "progression/calendar/DailyRewardItemBase.h"

namespace progression {

/// A day of the season. With the pass, a tap claims today or offers to buy a lost day back; a hold describes it.
class SeasonPassItem : public DailyRewardItemBase {
    Q_OBJECT
    QML_ELEMENT
    /// The final reward, which stays locked while an earlier day is missing.
    Q_PROPERTY(bool isFinal MEMBER _isFinal NOTIFY lockChanged)
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY lockChanged)
    /// Whether its look is made. The screen makes the looks of the days in sight first and the rest one a frame.
    Q_PROPERTY(bool dressed MEMBER _dressed NOTIFY dressedChanged)

public:
    engine::Event<> OnPressLostItem;
    /// With the day's index.
    engine::Event<int> OnHold;
    engine::Event<> OnHoldEnded;

    void RefreshState() override;

signals:
    void lockChanged();
    void dressedChanged();

protected:
    void Awake() override;
    void Tapped() override;
    void Hold() override { OnHold(DayIndex()); }
    void EndHold() override { OnHoldEnded(); }

private:
    bool _isFinal = false;
    bool _locked = false;
    bool _dressed = false;
};

}  // namespace progression
