/*
 * Names the kinds of fight that a mode entry can select.
 */
#pragma once

#include "protocol/json/Json.h"

namespace fight {

NAMED_ENUM(FightModeType, SingleFight, Ranked, Tournament, TestDeck, FriendFight)

}  // namespace fight
