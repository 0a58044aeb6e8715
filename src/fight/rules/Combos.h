#pragma once

#include <vector>

#include "fight/rules/FightCard.h"

namespace fight {

/// The combo of a selection; only one that fills `slotsNeeded` slots makes any. A joker that has not been negated
/// stands in for every class and move.
ComboType ComboOf(const FightCards& selection, const std::vector<CardType>& specialtyCombo, int slotsNeeded);

/// The cards of the first class in the hand that has enough of them for a colour combo; empty when none has.
FightCards ColorGroupOf(const FightCards& hand);

}  // namespace fight
