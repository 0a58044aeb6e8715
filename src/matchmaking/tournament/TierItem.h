#pragma once

#include <QVariantList>

#include "engine/core/Component.h"

namespace fight {
struct FightModeConfig;
}

namespace matchmaking {

/// One tier of a tournament with its rewards. After the fighting time, the tier that was reached can be claimed once.
class TierItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// From 0, the top tier.
    Q_PROPERTY(int tier MEMBER _tier NOTIFY rewardsChanged)
    Q_PROPERTY(QString title MEMBER _title NOTIFY rewardsChanged)
    Q_PROPERTY(int medalsNeeded MEMBER _medalsNeeded NOTIFY rewardsChanged)
    /// Each has an `icon` and an `amount`. Trophies come first.
    Q_PROPERTY(QVariantList rewards MEMBER _rewards NOTIFY rewardsChanged)
    Q_PROPERTY(bool reached MEMBER _reached NOTIFY changed)
    Q_PROPERTY(bool claimable MEMBER _claimable NOTIFY changed)
    /// The fighting is over and this row has nothing to claim.
    Q_PROPERTY(bool done MEMBER _done NOTIFY changed)

public:
    void Setup(const fight::FightModeConfig& mode, int tier);
    void CheckIfClaimable();
    Q_INVOKABLE void ClaimReward();

signals:
    void rewardsChanged();
    void changed();

private:
    const fight::FightModeConfig* _mode = nullptr;
    int _tier = 0;
    QString _title;
    int _medalsNeeded = 0;
    QVariantList _rewards;
    bool _reached = false;
    bool _claimable = false;
    bool _done = false;
};

}  // namespace matchmaking
