#pragma once

#include "matchmaking/minigame/QTESceneController.h"

namespace matchmaking {

/// The trainer's mini-game pays its students' experience, twice over for a win. They stay in the room.
class QTESceneController_StaffTrainer : public QTESceneController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void DisplayTally(bool win, bool adMultiplier) override;
};

}  // namespace matchmaking
