/*
 * Gives the steps a common life: activation starts a clock for the step and a timer for its
 * successor, and the first report closes it.
 */
#include "matchmaking/qte/QTEStep.h"

#include "engine/core/Stage.h"
#include "engine/input/Touches.h"

namespace matchmaking {

void QTEStep::RegisterCallbacks(Outcome onSuccess, Outcome onFail, std::function<void()> onNextStep) {
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    _onNextStep = std::move(onNextStep);
}

void QTEStep::ActivateStep() {
    emit startedStep();
    SetActive(true);
    RunClock();
    // With a length of 3 and a fraction of 0.5 the next step starts after 1.5 seconds, overlapping
    // this one.
    _nextStepTimer = engine::Sequence(this).AppendInterval(_nextStepFraction * _qteLength).AppendCallback(_onNextStep);
}

void QTEStep::RunClock() {
    const auto setProgress = [this](float progress) {
        _progress = progress;
        emit progressChanged();
    };
    setProgress(0);
    _clock.Kill();
    _clock = engine::TweenFloat(this, 0, 1, _qteLength, setProgress).SetEase(engine::Ease::Linear).OnComplete([this] {
        TimeRanOut();
    });
}

void QTEStep::Report(bool success) {
    // An inactive step has already reported or been stopped.
    if (!ActiveSelf()) {
        return;
    }
    _hasOutcome = true;
    // Closed before the callback runs, so that the callback meets a settled step.
    DeactivateStep();
    if (const Outcome& report = success ? _onSuccess : _onFail) {
        report(*this);
    }
    emit success ? succeededStep() : failedStep();
}

// Leaves the next step's timer running, so an early outcome does not break the chain.
void QTEStep::DeactivateStep() {
    _clock.Kill();
    SetActive(false);
}

void QTEStep::Stop() {
    DeactivateStep();
    _nextStepTimer.Kill();
}

std::optional<QPointF> QTEStep::Finger() const {
    const std::optional<QPointF> pointer = engine::Touches::Pointer();
    return pointer ? std::optional(mapFromItem(engine::Stage::Root(), *pointer)) : std::nullopt;
}

}  // namespace matchmaking
