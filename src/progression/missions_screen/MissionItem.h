#pragma once

#include <QVariantList>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "progression/missions/MissionSetState.h"

namespace shell {
struct UIRequirementIcons;
struct UIRewardIcons;
}  // namespace shell

namespace progression {

struct MissionData;

/// One row of the missions screen.
class MissionItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString missionID MEMBER _missionID NOTIFY changed)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    /// "2/3". It may pass the goal.
    Q_PROPERTY(QString currentAmount MEMBER _currentAmount NOTIFY changed)
    Q_PROPERTY(float progress MEMBER _progress NOTIFY changed)
    Q_PROPERTY(QString requirementIcon MEMBER _requirementIcon NOTIFY changed)
    /// Every reward that the mission pays, each as {icon, amount}: the row hides none of them.
    Q_PROPERTY(QVariantList rewards MEMBER _rewards NOTIFY changed)
    Q_PROPERTY(bool ready READ IsReady NOTIFY changed)
    Q_PROPERTY(bool claimed READ IsClaimed NOTIFY changed)

public:
    engine::Event<const MissionData&> OnClaim;

    /// The icons are read once for all the rows.
    void Setup(const MissionData& mission, const shell::UIRequirementIcons& requirementIcons,
               const shell::UIRewardIcons& rewardIcons);
    Q_INVOKABLE void Claim();

signals:
    void changed();

private:
    bool IsReady() const { return _state.Completed(); }
    bool IsClaimed() const { return _state.Claimed(); }

    const MissionData* _mission = nullptr;
    MissionState _state;
    QString _missionID;
    QString _title;
    QString _currentAmount;
    QString _requirementIcon;
    QVariantList _rewards;
    float _progress = 0;
};

}  // namespace progression
