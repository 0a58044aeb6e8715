#pragma once

#include "fight/rules/Fighter.h"

namespace support {

/// What a sensible player makes of a hand: the strongest affordable cards, in the order that brings a combo. It knows
/// nothing of the opponent. Cards of the `favoured` type count for more.
fight::FightCards ChooseCards(const fight::Fighter& fighter, std::optional<fight::CardType> favoured = {});

}  // namespace support
