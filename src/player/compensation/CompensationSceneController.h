#pragma once

#include <QVariantList>

#include "player/compensation/CompensationSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace player {

/// Presents compensations one after the other. It grants nothing: whoever opened it has done that.
class CompensationSceneController : public tools::SceneControllerOf<CompensationSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    /// The most rewards that the screen has room for, besides a student.
    Q_PROPERTY(int slotCount MEMBER _slotCount)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString descTitle MEMBER _descTitle NOTIFY changed)
    Q_PROPERTY(QString desc MEMBER _desc NOTIFY changed)
    Q_PROPERTY(QString pictureKey MEMBER _pictureKey NOTIFY changed)
    Q_PROPERTY(bool hasStudent MEMBER _hasStudent NOTIFY changed)
    /// Each has an `icon` key and an `amount` text.
    Q_PROPERTY(QVariantList rewards MEMBER _rewards NOTIFY changed)
    /// Set while a bundle is not ready to be claimed.
    Q_PROPERTY(bool processing MEMBER _processing NOTIFY changed)

public:
    engine::Routine InitializeScene() override;
    void OnBack() override {}
    Q_INVOKABLE void Claim();

signals:
    void changed();

private:
    void Show(const CompensationRewardsBundle& bundle);
    void OnRewardReceived();

    int _slotCount = 4;
    QString _title;
    QString _descTitle;
    QString _desc;
    QString _pictureKey;
    bool _hasStudent = false;
    QVariantList _rewards;
    bool _processing = true;
    std::size_t _currentCompensation = 0;
};

}  // namespace player
