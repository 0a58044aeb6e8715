/*
 * Declares the flow that the rooms' mini-games share and the state that their QML views bind to.
 * The view follows the properties through the single changed signal and calls StartCountDown to
 * begin. A subclass implements DisplayTally, settles its reward there and passes the figures on to
 * ShowTally.
 */
#pragma once

#include <QColor>

#include "matchmaking/minigame/QTERules.h"
#include "matchmaking/minigame/QTESceneModel.h"
#include "matchmaking/minigame/QTETally.h"
#include "tools/scenes/SceneController.h"

namespace matchmaking {

class QTEHandler;
class QTEStep;

/// Runs a room's mini-game from its introduction to its tally. What the game pays is the subclasses' business.
class QTESceneController : public tools::SceneControllerOf<QTESceneModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the controller of a kind of room")
    /// Receives the mini-game's template.
    Q_PROPERTY(QQuickItem* canvas MEMBER _canvas REQUIRED)
    Q_PROPERTY(matchmaking::QTETally* tallyScreen MEMBER _tallyScreen REQUIRED)
    Q_PROPERTY(Phase phase MEMBER _phase NOTIFY changed)
    /// The stem of the mini-game's text keys.
    Q_PROPERTY(QString locKey MEMBER _locKey NOTIFY changed)
    Q_PROPERTY(bool inVantorZel MEMBER _inVantorZel NOTIFY changed)
    /// The large picture of the room's first student.
    Q_PROPERTY(QString student MEMBER _student NOTIFY changed)
    Q_PROPERTY(QColor studentBelt MEMBER _studentBelt NOTIFY changed)
    Q_PROPERTY(int tries MEMBER _tries NOTIFY changed)
    Q_PROPERTY(int triesLeft READ TriesLeft NOTIFY changed)
    Q_PROPERTY(int steps MEMBER _steps NOTIFY changed)
    Q_PROPERTY(int stepsCompleted READ StepsCompleted NOTIFY changed)

public:
    // A win runs from Playing through Won to Tally, a loss through Lost and AskingForAd. Paused is
    // entered from Introduction, Countdown or Playing and leads back to Countdown. Without a
    // template, Loading goes directly to Tally.
    enum class Phase { Loading, Introduction, Countdown, Playing, Paused, Won, Lost, AskingForAd, Tally };
    Q_ENUM(Phase)

    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnExit() override;

    Q_INVOKABLE void StartCountDown();

    int TriesLeft() const { return _score.triesLeft; }
    // Counts judged steps, not successes: 4 right and 1 wrong give 5.
    int StepsCompleted() const { return _score.rightSteps + _score.wrongSteps; }

signals:
    void changed();
    void countedDown(const QString& text);
    /// `position` is in the canvas's coordinates.
    void stepEnded(bool success, QPointF position);

protected:
    /// Runs once per game.
    virtual void DisplayTally(bool win, bool adMultiplier) = 0;
    // Reads the students from the room, so call it while they are still listed there.
    void ShowTally(const std::vector<int>& expGained, bool win, bool adMultiplier);

private:
    void SetPhase(Phase phase);
    engine::Routine CountDown();
    void OnStepEnded(const QTEStep& step, bool success);
    engine::Routine QTEPlayedRoutine(bool win);
    void AskForAd();
    void ShowAd();
    void EndInTally(bool win, bool adMultiplier);
    void PauseQTE();
    void ResumeQTE();

    QQuickItem* _canvas = nullptr;
    QTETally* _tallyScreen = nullptr;
    // Null when the template could not be created. The phases in which it is used without a test
    // are then never reached.
    QTEHandler* _handler = nullptr;
    Phase _phase = Phase::Loading;
    QString _locKey;
    bool _inVantorZel = true;
    QString _student;
    QColor _studentBelt = Qt::white;
    // The full number of tries, kept beside the score's triesLeft so that a view can show both.
    int _tries = 0;
    int _steps = 0;
    QTEScore _score;
    // Kept so that a pause can stop the countdown halfway.
    engine::RoutineHandle _countdown;
};

}  // namespace matchmaking
