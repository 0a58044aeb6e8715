#pragma once

#include "protocol/json/Json.h"

namespace fight {

/// What a card does. The numbers are stored in title data: never reorder.
NAMED_ENUM(CardEffect, attack, health, energy, addDmg, duplicateDmg, resolveFirst, block, counter, negate, costDown,
           joker, zeroCost, wound, berzerker, exhaustion, debilitatingBlow, feint, demoralize, opportunist, sacrifice,
           regenerate, repeat, punch, kick, grapple)

}  // namespace fight
