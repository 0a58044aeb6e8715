#pragma once

#include "protocol/json/Json.h"

// Where currency came from and what it was spent on. Analytics receives these by name.
namespace store {

enum class ESoftSources {
    eNone = 0,
    eStorePurchase = 100,
    eMissionReward = 101,
    eDebug = 102,
    eStarterPackReward = 104,
    eMatchReward = 105,
};
DESCRIBE_ENUM(ESoftSources, eNone, eStorePurchase, eMissionReward, eDebug, eStarterPackReward, eMatchReward)

enum class EHardSources { eNone = 0, eReward = 101, eDebug = 102, VideoAd = 103 };
DESCRIBE_ENUM(EHardSources, eNone, eReward, eDebug, VideoAd)

enum class ESoftProductPurchasable {
    eNone = -1,
    eRoomPurchase = 100,
    eRoomUpgrade = 101,
    eBoosterPurchase = 102,
    eBuildUpgradeCost = 103,
    eGachaNormal = 104,
    eGachaGood = 105,
    eGachaBest = 106,
    eStudentUpgrade = 107,
    eCardUpgrade = 108,
};
DESCRIBE_ENUM(ESoftProductPurchasable, eNone, eRoomPurchase, eRoomUpgrade, eBoosterPurchase, eBuildUpgradeCost,
              eGachaNormal, eGachaGood, eGachaBest, eStudentUpgrade, eCardUpgrade)

enum class EHardProductPurchasable {
    eNone = -1,
    eConstructionRush = 101,
    eUpgradeRush = 102,
    eRefillEnergy = 110,
    eOutOfActionRush = 111,
};
DESCRIBE_ENUM(EHardProductPurchasable, eNone, eConstructionRush, eUpgradeRush, eRefillEnergy, eOutOfActionRush)

}  // namespace store
