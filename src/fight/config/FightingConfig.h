#pragma once

#include "protocol/json/Json.h"

namespace fight {

/// The numbers of every fight: the title-data document "FightingConfig".
struct FightingConfig {
    int PlayerMaxEnergy = 0;  ///< Applied after the gain of a round only; discards and cards may exceed it.
    int PlayerEnergyReceivedPerTurn = 0;
    int PlayerStartingEnergy = 0;
    int PlayerHealth = 0;
    int CardsToSelectPerTurn = 0;
    int CardsToDrawPerTurn = 0;  ///< The size to which a hand is topped up.
    int SecondsToSelectCards = 0;
    float swipeRecognitionTime = 0.5f;  ///< The longest tap or swipe; a hold takes twice as long.
    bool AllowSwipeForEnergy = true;
    int CardHealthMultiplyer = 1;  ///< The health that each card left is worth when a fight ends by cards.
    float RandomPlayerDeckColorNoise = 0;
    float RandomPlayerDeckMoveNoise = 0;
    int RandomPlayerHealthDif = 10;  ///< The lead in health at which the computer plays its worst.
    int TallyRewardAmountOfFights = 5;
    int AdRewardMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(FightingConfig, (),
                      (PlayerMaxEnergy, PlayerEnergyReceivedPerTurn, PlayerStartingEnergy, PlayerHealth,
                       CardsToSelectPerTurn, CardsToDrawPerTurn, SecondsToSelectCards, swipeRecognitionTime,
                       AllowSwipeForEnergy, CardHealthMultiplyer, RandomPlayerDeckColorNoise, RandomPlayerDeckMoveNoise,
                       RandomPlayerHealthDif, TallyRewardAmountOfFights, AdRewardMultiplier))

}  // namespace fight
