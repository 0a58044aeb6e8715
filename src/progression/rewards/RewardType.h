#pragma once

#include "protocol/json/Json.h"

namespace progression {

/// What a reward grants. The names are also the first tags of catalogue items and the ends of "RewardItem…" keys.
NAMED_ENUM(RewardType, SoftCurrency = 0, HardCurrency = 10, Gacha = 20, Energy = 50, Staff = 70, Background = 71,
           CardBack = 72, Quote = 73, Card = 74, Skin = 75, Trophy = 76, FightStage = 77, AvatarFrame = 78, Avatar = 79,
           StudentSkin = 80, SeasonPass = 81, CardGacha = 82, RotativeReward = 83, Collectable = 100, Unknown = 1000)

}  // namespace progression
