/*
 * Declares the panel for one tournament and the model that its opener fills in. The view supplies
 * the required widgets, and `InitializeScene` fills them from the model.
 */
#pragma once

#include <QQmlComponent>
#include <vector>

#include "matchmaking/tournament/TournamentItem.h"
#include "tools/scenes/SceneController.h"

namespace engine {
class Label;
}

namespace social {
class PlayerProfileLeague;
}

namespace matchmaking {

class TierItem;

struct TournamentInfoSceneModel : tools::SceneModel {
    // Must be set before the scene starts, as it is dereferenced unchecked. The tile and the rows
    // keep pointing to it, so it has to outlive them.
    const fight::FightModeConfig* fightMode = nullptr;
    // Passed on to the tile, which calls it with the mode on confirmation.
    ModeAction OnConfirmSelect;
};

/// The fight menu's panel for one tournament: its rules on one tab, its tiers on the other.
class TournamentInfoController : public tools::SceneControllerOf<TournamentInfoSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(matchmaking::TournamentItem* tournamentItem MEMBER _tournamentItem REQUIRED)
    Q_PROPERTY(engine::Label* tournamentRequirements MEMBER _tournamentRequirements REQUIRED)
    Q_PROPERTY(QQuickItem* tiersContainer MEMBER _tiersContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* tierTemplate MEMBER _tierTemplate REQUIRED)
    Q_PROPERTY(social::PlayerProfileLeague* leagueSetup MEMBER _leagueSetup REQUIRED)
    Q_PROPERTY(QString description MEMBER _description NOTIFY changed)
    Q_PROPERTY(bool canFight MEMBER _canFight NOTIFY changed)
    Q_PROPERTY(int tab MEMBER _tab NOTIFY changed)

public:
    // QML sees `tab` as a bare number, so a view that compares it has to agree with these values.
    static constexpr int c_rulesTab = 0;
    static constexpr int c_tiersTab = 1;

    engine::Routine InitializeScene() override;

signals:
    void changed();

private:
    void SetupTiers(const fight::FightModeConfig& mode);
    void OnChangeTournamentState();

    TournamentItem* _tournamentItem = nullptr;
    engine::Label* _tournamentRequirements = nullptr;
    QQuickItem* _tiersContainer = nullptr;
    QQmlComponent* _tierTemplate = nullptr;
    social::PlayerProfileLeague* _leagueSetup = nullptr;
    // Made and destroyed by `SetupTiers`. The index of a row is its tier.
    std::vector<TierItem*> _tiers;
    QString _description;
    // True only while the event is playable and all requirements are met; a countdown's end turns
    // it off.
    bool _canFight = false;
    int _tab = c_rulesTab;
};

}  // namespace matchmaking
