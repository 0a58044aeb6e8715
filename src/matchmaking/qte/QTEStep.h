#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tweens/Tween.h"

namespace matchmaking {

/// One short touch challenge of a mini-game. It is seen only while it is active, and reports one outcome per
/// activation. The next step starts by this one's timer, whatever the outcome. All its time is scaled time.
class QTEStep : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the three kinds of step")
    Q_PROPERTY(float qteLength MEMBER _qteLength NOTIFY changed)
    /// The next step starts after this share of the length.
    Q_PROPERTY(float nextStepFraction MEMBER _nextStepFraction NOTIFY changed)
    /// How much of the length has run, from 0 to 1.
    Q_PROPERTY(float progress MEMBER _progress NOTIFY progressChanged)

public:
    using Outcome = std::function<void(QTEStep&)>;

    QTEStep() { SetActive(false); }

    void RegisterCallbacks(Outcome onSuccess, Outcome onFail, std::function<void()> onNextStep);
    virtual void ActivateStep();
    /// Ends the step without an outcome, and its timer for the next step with it.
    void Stop();
    bool HasOutcome() const { return _hasOutcome; }
    /// Where the outcome's mark belongs, in the step's own coordinates.
    virtual QPointF GetFeedbackPos() const { return boundingRect().center(); }

signals:
    void changed();
    void progressChanged();
    void startedStep();
    void succeededStep();
    void failedStep();

protected:
    /// Runs `progress` from 0 to 1 over the step's length, in place of any earlier run.
    void RunClock();
    virtual void TimeRanOut() { Report(false); }
    void Report(bool success);
    /// In the step's own coordinates; nothing while no finger is down.
    std::optional<QPointF> Finger() const;

    float _qteLength = 3;
    float _progress = 0;

private:
    void DeactivateStep();

    float _nextStepFraction = 1;
    bool _hasOutcome = false;
    Outcome _onSuccess;
    Outcome _onFail;
    std::function<void()> _onNextStep;
    engine::Tween _clock;
    engine::Tween _nextStepTimer;
};

}  // namespace matchmaking
