#pragma once

#include "engine/routines/Routine.h"
#include "fight/fighters/PlayerController.h"

namespace fight {

/// The computer opponent. It chooses once the player has accepted.
class RandomPlayerController : public PlayerController {
public:
    RandomPlayerController(QObject* parent, PlayerUIController& playerUI, const PlayerController& player);

    void AcceptSelection() override;

protected:
    void SetOfflineDeck() override;
    void Answer();

private:
    /// Now and then the computer takes its time, as a person would.
    engine::Routine AnswerAfterPause();

    const PlayerController& _player;
    float _wonPlayedRatio = 0;
};

}  // namespace fight
