#pragma once

#include "progression/calendar/DailyRewardItemBase.h"

namespace progression {

/// A day of the login calendar. A tap claims it when it is the current one.
class DailyRewardItem : public DailyRewardItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    engine::Event<> OnClaimed;

    void RefreshState() override;

protected:
    void Tapped() override;

private:
    engine::Routine Claim();
};

}  // namespace progression
