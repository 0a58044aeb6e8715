#pragma once

#include <QQmlComponent>
#include <vector>

#include "matchmaking/tournament/TournamentItem.h"
#include "tools/scenes/SceneController.h"

namespace matchmaking {

struct SelectTournamentSceneModel : tools::SceneModel {
    ModeAction OnSelectTournament;
};

/// The fight menu's list of modes, with every tournament that is running or can still be claimed.
class SelectTournament : public tools::SceneControllerOf<SelectTournamentSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tournamentsContainer MEMBER _tournamentsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* fightModeTemplate MEMBER _fightModeTemplate REQUIRED)

public:
    engine::Routine InitializeScene() override;

private:
    void AddTile(const fight::FightModeConfig& mode);
    void OnSelectAnyItem();

    QQuickItem* _tournamentsContainer = nullptr;
    QQmlComponent* _fightModeTemplate = nullptr;
    std::vector<TournamentItem*> _tournamentItemsList;
};

}  // namespace matchmaking
