#pragma once

#include <optional>

#include "fight/fighters/FightLink.h"
#include "fight/match/ChampionshipModel.h"
#include "fight/match/EndScreenType.h"
#include "fight/round/FightPoses.h"
#include "tools/scenes/SceneController.h"

namespace engine {
class Animator;
}
namespace tools {
class GeneralEventParams;
}

namespace fight {

class CardsSelectionScreen;
class FightingStepController;
class FightSettlement;
class HUDController;
class PlayerController;
class PlayerUIController;
struct FTUEGame;

/// Runs one fight from its set-up to the results screen.
///
/// Online the two devices exchange only the cards they accept, and each works out health and result by itself. The
/// rounds are in ChampionshipRounds.cpp, the end in ChampionshipEnd.cpp.
class ChampionshipController : public tools::SceneControllerOf<ChampionshipModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::AnimationHandler* animationHandler MEMBER _animationHandler REQUIRED)
    Q_PROPERTY(fight::HUDController* hud MEMBER _hud REQUIRED)
    Q_PROPERTY(fight::PlayerUIController* localUI MEMBER _localUI REQUIRED)
    Q_PROPERTY(fight::PlayerUIController* remoteUI MEMBER _remoteUI REQUIRED)
    Q_PROPERTY(fight::CardsSelectionScreen* cardSelection MEMBER _cardSelection REQUIRED)
    Q_PROPERTY(fight::FightingStepController* fightingStep MEMBER _fightingStep REQUIRED)
    Q_PROPERTY(QQuickItem* waitingForOtherPlayerMove MEMBER _waitingForOtherPlayerMove REQUIRED)
    Q_PROPERTY(QQuickItem* pauseContainer MEMBER _pauseContainer REQUIRED)
    Q_PROPERTY(QQuickItem* ftueBlocker MEMBER _ftueBlocker REQUIRED)
    /// Its state "ResultsScreen" covers the stage completely half-way through.
    Q_PROPERTY(engine::Animator* resultsBlackScreen MEMBER _resultsBlackScreen REQUIRED)
    /// It must call OpenTally.
    Q_PROPERTY(QQuickItem* endScreen MEMBER _endScreen REQUIRED)
    Q_PROPERTY(bool canPause READ CanPause NOTIFY changed)
    Q_PROPERTY(int round MEMBER _currentRound NOTIFY changed)
    /// The name of the EndScreenType; empty while the fight is open.
    Q_PROPERTY(QString result READ ResultName NOTIFY changed)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    /// Toggles the pause menu; the back key never closes the fight.
    void OnBack() override;

    Q_INVOKABLE void OpenSettings();
    /// Leaves the end screen for the results. It does nothing until the backend has answered.
    Q_INVOKABLE void OpenTally();

signals:
    void changed();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine StartFight();
    void CreateFighters();
    void InitializeFighters();
    void FollowFighters();
    bool PlayersNotAvailable() const;
    bool IsPractice() const;
    bool CanPause() const { return !_script; }
    tools::GeneralEventParams FightEventParams() const;
    void Forfeit();

    void StartRound();
    engine::Routine ToCardSelection();
    void OnLocalAccepted();
    void OnRemoteAccepted();
    void ReceiveSelection(const FightLink::Cards& cards);
    void ReceiveDiscards(const FightLink::Cards& cards);
    bool CheckOpponentCards(const FightLink::Cards& cards, int most);
    void TryToLaunch();
    engine::Routine HandShake();
    engine::Routine FightMoveHandShake();
    engine::Routine WaitingTooMuch();
    void StartWaiting();
    void StopWaiting();
    void StopCardSelectionStep();
    void StopGameCycle();

    void CheckForKnockOut();
    void CheckForWinnerOnOutOfCards();
    /// The first end counts; any later one is dropped.
    void EndWith(engine::Routine end);
    engine::Routine EndByKnockOut();
    engine::Routine EndByCards();
    engine::Routine ShowEndScreen(EndScreenType result);
    void HandleEndGame(EndScreenType result);
    engine::Routine RunCardsToHealth(PlayerController* player);
    engine::Routine ShowEndScreenUIRoutine();
    QString ResultName() const;

    AnimationHandler* _animationHandler = nullptr;
    HUDController* _hud = nullptr;
    PlayerUIController* _localUI = nullptr;
    PlayerUIController* _remoteUI = nullptr;
    CardsSelectionScreen* _cardSelection = nullptr;
    FightingStepController* _fightingStep = nullptr;
    QQuickItem* _waitingForOtherPlayerMove = nullptr;
    QQuickItem* _pauseContainer = nullptr;
    QQuickItem* _ftueBlocker = nullptr;
    engine::Animator* _resultsBlackScreen = nullptr;
    QQuickItem* _endScreen = nullptr;

    // Fixed at set-up: the match's own answers change when it disconnects or a first-time fight is counted.
    FightLink* _link = nullptr;  // Null offline.
    const FTUEGame* _script = nullptr;
    bool _veryFirstFight = false;
    PlayerController* _localPlayer = nullptr;
    PlayerController* _remotePlayer = nullptr;
    FightPoses _poses;

    int _currentRound = 0;
    bool _localAcceptDue = false;
    bool _remoteAcceptDue = false;
    bool _remoteDiscardsDue = false;  ///< Its selection has come, and waits for them.
    FightLink::Cards _remoteSelection;
    bool _remoteOutOfCards = false;
    bool _roundsOver = false;
    engine::RoutineHandle _cardSelectionRoutine;
    engine::RoutineHandle _waitingTooMuch;
    double _pauseStart = 0;

    bool _ending = false;
    std::optional<EndScreenType> _endScreenType;
    FightSettlement* _settlement = nullptr;
};

}  // namespace fight
