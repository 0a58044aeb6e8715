#pragma once

#include "matchmaking/minigame/QTESceneController.h"

namespace matchmaking {

/// The card generator's mini-game pays a pack per student, and bonus packs for a win. The students leave the room.
class QTESceneController_CardGenerator : public QTESceneController {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The tally's continue button: fetches the packs, shows them and leaves.
    Q_INVOKABLE void ProcessReward();

protected:
    void DisplayTally(bool win, bool adMultiplier) override;

private:
    bool _bonusEarned = false;
    bool _rewardRequested = false;
};

}  // namespace matchmaking
