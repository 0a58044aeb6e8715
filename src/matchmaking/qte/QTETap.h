#pragma once

#include "matchmaking/qte/QTEStep.h"

namespace matchmaking {

/// A ring closes on a target, which must be tapped in the last moments before it has closed.
class QTETap : public QTEStep {
    Q_OBJECT
    QML_ELEMENT
    /// In seconds before the step's end.
    Q_PROPERTY(float tapTimeWindow MEMBER _tapTimeWindow NOTIFY changed)
    Q_PROPERTY(bool inWindow READ IsInWindow NOTIFY progressChanged)

public:
    bool IsInWindow() const { return _progress * _qteLength >= _qteLength - _tapTimeWindow; }
    Q_INVOKABLE void Tap();

protected:
    /// Counts as a tap that comes too late.
    void TimeRanOut() override;

private:
    float _tapTimeWindow = 0.5f;
};

}  // namespace matchmaking
