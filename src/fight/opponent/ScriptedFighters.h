#pragma once

// The two sides of a first-time fight. Their decks begin with the script's cards, so the tutorial knows the hands.

#include "fight/config/FTUEGames.h"
#include "fight/opponent/RandomPlayerController.h"

namespace fight {

class FTUEPlayerController : public PlayerController {
public:
    FTUEPlayerController(QObject* parent, PlayerUIController& playerUI, FightLink* link, const FTUEGame& script)
        : PlayerController(parent, playerUI, link), _cardsOrder(script.FtueCardsOrder) {}

protected:
    void SetOfflineDeck() override;

private:
    const FTUECardsOrder& _cardsOrder;
};

/// Plays the script's selections, whatever they cost, and after them like the computer at its weakest.
class OpponentFTUEPlayerController : public RandomPlayerController {
public:
    OpponentFTUEPlayerController(QObject* parent, PlayerUIController& playerUI, const PlayerController& player,
                                 const FTUEGame& script)
        : RandomPlayerController(parent, playerUI, player), _cardsOrder(script.OpponentFtueCardsOrder) {}

    void AcceptSelection() override;

protected:
    void SetOfflineDeck() override;

private:
    const OpponentFTUECardsOrder& _cardsOrder;
    size_t _step = 0;
};

}  // namespace fight
