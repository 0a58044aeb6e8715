#pragma once

#include "fight/rules/Fighter.h"

namespace fight {

/// How well the player usually does, from 0 to 1. The first two fights cannot make a perfect record.
float WonPlayedRatio(int fightsWon, int fightsPlayed);

/// Starts the computer's turn: tops its hand up and applies its selection states.
void PrepareComputerHand(Fighter& computer);

/// What a card is worth to the computer in a slot, apart from its value and cost.
float CalculateCardBenefit(const FightCard& card, int slot, const Fighter& player);

/// Fills the computer's slots. It ranks its hand anew for each slot and takes a better card the more the player
/// usually wins and the less the computer leads; the first pick that it cannot pay for ends the selection.
void ChooseComputerCards(Fighter& computer, const Fighter& player, float wonPlayedRatio);

}  // namespace fight
