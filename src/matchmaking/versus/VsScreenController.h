#pragma once

#include "matchmaking/versus/VsScreenModel.h"
#include "matchmaking/versus/VsSide.h"
#include "tools/scenes/SceneController.h"

namespace matchmaking {

/// The face-off before a fight. Its animation ends in `LoadChampionshipScene`.
class VsScreenController : public tools::SceneControllerOf<VsScreenModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(matchmaking::VsSide* localSide MEMBER _localSide REQUIRED)
    Q_PROPERTY(matchmaking::VsSide* remoteSide MEMBER _remoteSide REQUIRED)
    Q_PROPERTY(QString stageID MEMBER _selectedStageID NOTIFY changed)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override { emit setUp(); }
    void OnBack() override {}

    Q_INVOKABLE void PlayVSSFX();
    /// Does nothing when either side has lost its connection: the notice of that leads back instead.
    Q_INVOKABLE void LoadChampionshipScene();

signals:
    void changed();
    void setUp();

protected:
    void OnApplicationPause(bool paused) override;

private:
    VsSide* _localSide = nullptr;
    VsSide* _remoteSide = nullptr;
    QString _selectedStageID;
    double _pauseStart = 0;
    bool _left = false;
};

}  // namespace matchmaking
