/*
 * Works out what a kind of room costs, gives and is called from its own table, together with the
 * building on display, the current dojo and the students at work. Level lookups come in two sorts:
 * one returns null outside the table, the other clamps into it, and the working times rely on the
 * clamping one.
 */
#include "building/catalogue/RoomData.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "building/layout/BuildingHandler.h"
#include "building/scene/BuildingSceneController.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomStaffState.h"
#include "tools/text/DialogueManager.h"

namespace building {

int RoomData::CurrentAmount() const {
    const auto* scene = BuildingSceneController::Instance();
    return scene && scene->Building() ? scene->Building()->CurrentRoomsAmountBuilt(Type) : 0;
}

int RoomData::ConstructionPrice(int alreadyBuilt) const {
    // With prices of 100 and 250, counts of 0, 1 and 5 give 100, 250 and 250. An empty list makes
    // `at` throw.
    return ConstructionPrices.at(std::min<std::size_t>(alreadyBuilt, ConstructionPrices.size() - 1));
}

const RoomUpgradeConfiguration* RoomData::GetStats(int level) const {
    return level >= 0 && level < std::ssize(RoomStats) ? &RoomStats[level] : nullptr;
}

const RoomUpgradeConfiguration& RoomData::LevelStats(int level) const {
    if (RoomStats.empty()) throw std::out_of_range(fmt::format("The room kind {} has no levels", id));
    // Of three rows, level 7 reads row 2 and level -1 reads row 0. The empty table is ruled out
    // first, as its size minus one would wrap round.
    return RoomStats[std::min<std::size_t>(std::max(level, 0), RoomStats.size() - 1)];
}

std::string RoomData::RoomAddress() const {
    return fmt::format(c_roomAddressFormat, id, player::VZProfile::Instance()->CurrentDojo());
}

std::string RoomData::ThumbnailImg(const std::string& skinID) const {
    return fmt::format(c_thumbnailAddressFormat, RoomAddress() + GetSkinAddress(skinID));
}

std::string RoomData::RoomName() const {
    return tools::Text(fmt::format(c_roomNameFormat, Type));
}

const char* RoomData::RewardFormat() const {
    return Type == RoomType::StaffTrainer ? "+{0} XP" : "{0}";
}

std::string RoomData::GetSkinAddress(const std::string& skinID) {
    return skinID == c_defaultSkinID ? "" : "." + skinID;
}

float RoomData::GetWorkingTime(const std::vector<player::RoomStaffState>& staff, int roomLevel) const {
    float total = 0;
    for (const auto& worker : staff) {
        if (const auto* student = worker.staffData()) {
            total += GetWorkingTime(*student, roomLevel);
        }
    }
    // Paces of 60 and 30 seconds give 45. The test for an empty list keeps the division from being
    // 0 / 0.
    return staff.empty() ? 0 : total / static_cast<float>(staff.size());
}

float RoomData::GetWorkingTime(const player::StaffData& student, int roomLevel) const {
    const float share = 1 - LevelStats(roomLevel).ProductionTimeBonus;
    if (Type == RoomType::StaffTrainer) {
        return student.trainingLevelTime * share;
    }
    if (Type == RoomType::CardGenerator) {
        const auto owned = student.StaffState();
        // The two cuts multiply, they do not add up: 100 seconds with a bonus of 0.2 and a boost
        // of 0.5 take 100 * 0.8 * 0.5 = 40. A student without a saved state gets no boost.
        return student.trainingCardTime * share * (1 - (owned ? owned->CurrentUpgrade().cardGenBoost : 0));
    }
    return 0;
}

}  // namespace building
