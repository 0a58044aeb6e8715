#pragma once

#include "protocol/json/Json.h"

namespace shell {

/// Every sound of the game. `AudioConfig` maps each to its clips.
NAMED_ENUM(AudioID, None = 0, VantorZelAmbient = 1, SorelDoAmbient = 2, FightingMusic = 10, QTEVantorMusic = 11,
           QTESorelMusic = 12, SplashScreen = 13, GenericButton = 20, ClaimRoomCycle = 21, ClaimBig = 22,
           OpenPopup = 23, GenericButton_Soft = 24, CurrencySpend = 30, StaffLevelUp = 31, FightingCardMoveToVS = 32,
           FightingCardFlip = 33, FightingCardPunch = 34, FightingKO = 35, FightingRound = 36, FightingScore = 37,
           FightingCardSelection = 38, FightingColorCombo = 39, QTEPositive = 40, QTENegative = 41, QTETap = 42,
           QTEDrag = 43, StartingConstruction = 50, FightingFight = 100, FightingDraw = 101,
           FightingSpecialtyCombo = 102, FightingEpicCombo = 103, FightingBonusReward = 104, sRewardOpen = 120,
           sStudentReward = 121, sVsScreen = 130, sFightingTally = 131)

}  // namespace shell
