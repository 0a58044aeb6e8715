#pragma once

#include <QQmlComponent>

#include "engine/widgets/Button.h"
#include "progression/missions/MissionsSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace progression {

struct MissionData;

/// The running chapter: its missions, their claims, and the button that completes it.
class MissionsSceneController : public tools::SceneControllerOf<MissionsSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* itemParent MEMBER _itemParent REQUIRED)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _itemTemplate REQUIRED)
    Q_PROPERTY(engine::Button* completeMissionBtn MEMBER _completeMissionBtn REQUIRED)
    Q_PROPERTY(engine::Button* closeBtn MEMBER _closeBtn REQUIRED)
    Q_PROPERTY(QQuickItem* comingSoonObj MEMBER _comingSoonObj REQUIRED)

    Q_PROPERTY(QString dojo MEMBER _dojo NOTIFY changed)
    Q_PROPERTY(QString chapterText MEMBER _chapterText NOTIFY changed)
    Q_PROPERTY(QString titleKey MEMBER _titleKey NOTIFY changed)
    Q_PROPERTY(QString flavorKey MEMBER _flavorKey NOTIFY changed)
    /// Missions met, claimed or not, of all the chapter's.
    Q_PROPERTY(int metCount MEMBER _metCount NOTIFY changed)
    Q_PROPERTY(int missionCount MEMBER _missionCount NOTIFY changed)
    /// Missions that open once others are done, and have no row yet.
    Q_PROPERTY(int hiddenCount MEMBER _hiddenCount NOTIFY changed)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnExit() override;
    /// Ignored from a claim until its reward has been seen.
    void OnBack() override;
    /// Completes the chapter.
    Q_INVOKABLE void Accept();

signals:
    void changed();

private:
    const MissionSetData& Chapter() const { return *Model()->MissionDataToShow; }
    /// The missions that have a row: the ready ones, then the open ones, then the claimed ones.
    std::vector<const MissionData*> VisibleMissions() const;
    void InitializeContent();
    void MissionClaim(const MissionData& mission);
    void GiveReward(const MissionData& mission);

    QQuickItem* _itemParent = nullptr;
    QQmlComponent* _itemTemplate = nullptr;
    engine::Button* _completeMissionBtn = nullptr;
    engine::Button* _closeBtn = nullptr;
    QQuickItem* _comingSoonObj = nullptr;

    std::vector<QQuickItem*> _items;
    QString _dojo;
    QString _chapterText;
    QString _titleKey;
    QString _flavorKey;
    int _metCount = 0;
    int _missionCount = 0;
    int _hiddenCount = 0;
    bool _isClaimingReward = false;
};

}  // namespace progression
