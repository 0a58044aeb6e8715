#pragma once

#include <QColor>
#include <memory>
#include <vector>

#include "matchmaking/menu/FightingMenuSceneModel.h"
#include "matchmaking/menu/MenuEnergyDisplay.h"
#include "matchmaking/tournament/SelectTournament.h"
#include "matchmaking/tournament/TournamentInfoController.h"
#include "tools/scenes/SceneController.h"

namespace building {
class AssignStudentSceneController;
}

namespace player {
struct StaffState;
}

namespace matchmaking {

/// Where every fight begins: choose a mode, read a tournament's rules, pick a student, wait for the opponent.
/// The panels are scene controllers that this one sets up itself.
class FightingMenuController : public tools::SceneControllerOf<FightingMenuSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(matchmaking::SelectTournament* tournamentController MEMBER _tournamentController REQUIRED)
    Q_PROPERTY(
        matchmaking::TournamentInfoController* tournamentInfoController MEMBER _tournamentInfoController REQUIRED)
    Q_PROPERTY(building::AssignStudentSceneController* assignStudentController MEMBER _assignStudentController REQUIRED)
    Q_PROPERTY(matchmaking::MenuEnergyDisplay* energyDisplay MEMBER _energyDisplay REQUIRED)
    /// How long a panel takes to slide in. The tutorial hears of it only then.
    Q_PROPERTY(float panelEntrySeconds MEMBER _panelEntrySeconds NOTIFY changed)
    Q_PROPERTY(Panel panel READ CurrentPanel NOTIFY panelChanged)
    Q_PROPERTY(bool friendFight READ IsPreselected NOTIFY changed)
    /// The chosen mode's `nameKey` and the chosen student's large picture; empty until then.
    Q_PROPERTY(QString chosenMode READ ChosenMode NOTIFY changed)
    Q_PROPERTY(QString chosenStudent MEMBER _chosenStudent NOTIFY changed)
    Q_PROPERTY(QColor chosenStudentBelt MEMBER _chosenStudentBelt NOTIFY changed)

public:
    enum class Panel { Modes, Tournament, Student, Search };
    Q_ENUM(Panel)

    engine::Routine InitializeScene() override;
    void OnBack() override { GoBack(); }
    void OnExit() override;

    Q_INVOKABLE void GoBack();
    /// The student rows send these two by name.
    Q_INVOKABLE void LoadStudentSkinScene(const QVariant& staffID);
    Q_INVOKABLE void LoadStudentDeckScene(const QVariant& staffID);

    Panel CurrentPanel() const { return _steps.back(); }
    bool IsPreselected() const { return Model() && Model()->preSelectedFightMode; }
    QString ChosenMode() const;

signals:
    void changed();
    void panelChanged();

private:
    using Student = std::shared_ptr<player::StaffState>;

    void OnSelectFightMode(const fight::FightModeConfig* mode);
    engine::Routine ProcessMode();
    void OfferEnergy();
    void OpenStore();
    engine::Routine GoTo(Panel panel);
    void GoForward(Panel panel);
    void ActivateStep();
    void StepBack();
    void AskToCancelChallenge();
    void StartFindingMatch(const Student& student);
    void CancelSearch();
    void OnMatchReady(const Student& student);

    SelectTournament* _tournamentController = nullptr;
    TournamentInfoController* _tournamentInfoController = nullptr;
    building::AssignStudentSceneController* _assignStudentController = nullptr;
    MenuEnergyDisplay* _energyDisplay = nullptr;
    float _panelEntrySeconds = 0.3f;

    std::vector<Panel> _steps = {Panel::Modes};  // The way to the panel that shows.
    const fight::FightModeConfig* _selectedMode = nullptr;
    QString _chosenStudent;
    QColor _chosenStudentBelt = Qt::white;
    bool _processing = false;
    bool _matchReady = false;
    engine::RoutineHandle _stepNotice;
};

}  // namespace matchmaking
