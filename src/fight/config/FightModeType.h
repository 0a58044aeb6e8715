#pragma once

#include "protocol/json/Json.h"

namespace fight {

enum class FightModeType { SingleFight, Ranked, Tournament, TestDeck, FriendFight };
DESCRIBE_ENUM(FightModeType, SingleFight, Ranked, Tournament, TestDeck, FriendFight)

}  // namespace fight
