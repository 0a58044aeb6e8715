#pragma once

#include <vector>

#include "matchmaking/qte/QTEStep.h"

namespace matchmaking {

/// The root of a mini-game's template. It plays the steps below it in the order of the document.
class QTEHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The failure that uses the last try loses the game.
    Q_PROPERTY(int tries MEMBER _tries)

public:
    void Init(const QTEStep::Outcome& stepSucceedCB, const QTEStep::Outcome& stepFailedCB);
    /// Starts at the first step without an outcome, so it also resumes a stopped game.
    void LaunchQTE() { ActivateFrom(0); }
    void StopQTE();
    /// Plays the template on its own, with nobody counting.
    Q_INVOKABLE void TestQTE();

    int Tries() const { return _tries; }
    int Steps() const { return static_cast<int>(_steps.size()); }
    bool IsLastStep(const QTEStep& step) const { return &step == _steps.back(); }

private:
    void ActivateFrom(std::size_t first);

    int _tries = 3;
    std::vector<QTEStep*> _steps;
};

}  // namespace matchmaking
