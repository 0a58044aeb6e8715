#pragma once

#include "protocol/json/Json.h"

namespace progression {

/// What a reward grants. The names are also the first tags of catalogue items and the ends of "RewardItem…" keys.
enum class RewardType {
    SoftCurrency = 0,
    HardCurrency = 10,
    Gacha = 20,
    Energy = 50,
    Staff = 70,
    Background = 71,
    CardBack = 72,
    Quote = 73,
    Card = 74,
    Skin = 75,
    Trophy = 76,
    FightStage = 77,
    AvatarFrame = 78,
    Avatar = 79,
    StudentSkin = 80,
    SeasonPass = 81,
    CardGacha = 82,
    RotativeReward = 83,
    Collectable = 100,
    Unknown = 1000,
};
DESCRIBE_ENUM(RewardType, SoftCurrency, HardCurrency, Gacha, Energy, Staff, Background, CardBack, Quote, Card, Skin,
              Trophy, FightStage, AvatarFrame, Avatar, StudentSkin, SeasonPass, CardGacha, RotativeReward, Collectable,
              Unknown)

}  // namespace progression
