#pragma once

#include <string>
#include <vector>

#include "player/state/CardState.h"

namespace fight {

/// The cards that the player draws first.
struct FTUECardsOrder {
    std::vector<player::CardState> cardsOrder;
};
BOOST_DESCRIBE_STRUCT(FTUECardsOrder, (), (cardsOrder))

struct SelectedCards {
    std::vector<player::CardState> cardsSelected;
};
BOOST_DESCRIBE_STRUCT(SelectedCards, (), (cardsSelected))

/// What the opponent plays, one selection per round.
struct OpponentFTUECardsOrder {
    std::vector<SelectedCards> selectedCards;
};
BOOST_DESCRIBE_STRUCT(OpponentFTUECardsOrder, (), (selectedCards))

/// The script of one first-time fight.
struct FTUEGame {
    std::string OpponentStaff;     ///< "Any" for a random student.
    std::string FightStage;        ///< Empty for the usual stage.
    int blockInputUntilRound = 0;  ///< Up to this round only what the tutorial points at can be touched.
    FTUECardsOrder FtueCardsOrder;
    OpponentFTUECardsOrder OpponentFtueCardsOrder;
};
BOOST_DESCRIBE_STRUCT(FTUEGame, (),
                      (OpponentStaff, FightStage, blockInputUntilRound, FtueCardsOrder, OpponentFtueCardsOrder))

/// The packaged first-time fights, in playing order.
struct FTUEGames {
    std::vector<FTUEGame> Games;
};
BOOST_DESCRIBE_STRUCT(FTUEGames, (), (Games))

}  // namespace fight
