#pragma once

#include "matchmaking/qte/PathTrace.h"
#include "matchmaking/qte/QTECurveStep.h"

namespace matchmaking {

/// A line must be traced from its start mark to its end mark, in time, without straying or letting go.
class QTEPath : public QTECurveStep {
    Q_OBJECT
    QML_ELEMENT

public:
    void ActivateStep() override;
    QPointF GetFeedbackPos() const override { return _waypoints.last(); }

protected:
    void Update() override;

private:
    std::optional<PathTrace> _trace;
};

}  // namespace matchmaking
