#pragma once

#include "matchmaking/qte/QTECurveStep.h"

namespace matchmaking {

/// An orb sets off along its curve when a finger reaches it, and the finger must stay on it to the end.
/// It waits for the finger for the step's length, and then takes as long again to travel.
class QTEDrag : public QTECurveStep {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Update() override;
    void TimeRanOut() override { Report(_held); }
};

}  // namespace matchmaking
