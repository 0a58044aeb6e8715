#pragma once

#include "protocol/json/Json.h"

// Where currency came from and what it was spent on. Analytics receives these by name.
namespace store {

NAMED_ENUM(ESoftSources, eNone = 0, eStorePurchase = 100, eMissionReward = 101, eDebug = 102, eStarterPackReward = 104,
           eMatchReward = 105)

NAMED_ENUM(EHardSources, eNone = 0, eReward = 101, eDebug = 102, VideoAd = 103)

NAMED_ENUM(ESoftProductPurchasable, eNone = -1, eRoomPurchase = 100, eRoomUpgrade = 101, eBoosterPurchase = 102,
           eBuildUpgradeCost = 103, eGachaNormal = 104, eGachaGood = 105, eGachaBest = 106, eStudentUpgrade = 107,
           eCardUpgrade = 108)

NAMED_ENUM(EHardProductPurchasable, eNone = -1, eConstructionRush = 101, eUpgradeRush = 102, eRefillEnergy = 110,
           eOutOfActionRush = 111)

}  // namespace store
