#pragma once

#include <string>
#include <vector>

#include "building/catalogue/RoomType.h"
#include "progression/requirements/Requirement.h"

namespace player {
struct RoomStaffState;
struct StaffData;
}  // namespace player

namespace building {

/// One level of a kind of room. The time and price are those of the upgrade that reaches it.
struct RoomUpgradeConfiguration {
    static constexpr int kNoCap = -1;

    float UpgradeTime = 0;  ///< Seconds.
    int UpgradePrice = 0;
    int ItemsToGenerate = 0;        ///< For each student and cycle.
    float ProductionTimeBonus = 0;  ///< The share by which a cycle is shortened.
    int MaxGenerationCap = 0;       ///< The most items that one student holds unclaimed, or `kNoCap`.
    int StaffCapacity = 0;
};
BOOST_DESCRIBE_STRUCT(RoomUpgradeConfiguration, (),
                      (UpgradeTime, UpgradePrice, ItemsToGenerate, ProductionTimeBonus, MaxGenerationCap,
                       StaffCapacity))

/// A kind of room.
struct RoomData {
    static constexpr const char* c_roomNameFormat = "RoomTitle.{0}";
    static constexpr const char* c_thumbnailAddressFormat = "{0}.Thumbnail";
    static constexpr const char* c_roomAddressFormat = "{0}.{1}";
    static constexpr const char* c_defaultSkinID = "default";

    RoomType Type = RoomType::Empty;
    std::string id;                       ///< Also the key of the room's template.
    std::vector<int> ConstructionPrices;  ///< By the number already built; the last one repeats.
    float ConstructionTime = 0;           ///< Seconds.
    int RoomInstancesBuiltCap = 0;
    std::string ChapterID;
    int StoreIndex = 0;
    int EnergyPerCycle = 5;  ///< What each student new to the room costs.
    std::vector<progression::Requirement> UnlockingRequirement;
    std::vector<RoomUpgradeConfiguration> RoomStats;

    /// Rooms of this kind in the building on display; 0 when none is.
    int CurrentAmount() const;
    int ConstructionPrice(int alreadyBuilt) const;
    int CurrentConstructionPrice() const { return ConstructionPrice(CurrentAmount()); }
    /// Null past the top level.
    const RoomUpgradeConfiguration* GetStats(int level) const;
    /// The row of a room at `level`. A saved level that the table no longer reaches works as the top level.
    const RoomUpgradeConfiguration& LevelStats(int level) const;

    /// The key of the room's plain look in the current dojo.
    std::string RoomAddress() const;
    std::string ThumbnailImg(const std::string& skinID = c_defaultSkinID) const;
    std::string RoomName() const;
    /// How an amount of the room's product is written, with "{0}" for the amount.
    const char* RewardFormat() const;
    /// What a skin adds to a room's keys.
    static std::string GetSkinAddress(const std::string& skinID);

    /// Seconds per cycle: a room's students all work at the mean of their own paces. 0 without students.
    float GetWorkingTime(const std::vector<player::RoomStaffState>& staff, int roomLevel) const;
    float GetWorkingTime(const player::StaffData& student, int roomLevel) const;
};
BOOST_DESCRIBE_STRUCT(RoomData, (),
                      (Type, id, ConstructionPrices, ConstructionTime, RoomInstancesBuiltCap, ChapterID, StoreIndex,
                       EnergyPerCycle, UnlockingRequirement, RoomStats))

}  // namespace building
