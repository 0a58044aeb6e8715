/*
 * Turns a room's figures at one level into display texts.
 */
#include "building/room_screens/RoomInfoUI.h"

#include <fmt/format.h>

#include "building/catalogue/RoomData.h"

namespace building {

void RoomInfoUI::Setup(const RoomData& data, const RoomUpgradeConfiguration& stats, int level) {
    // Levels count from 0 but are shown from 1.
    _roomLevel = QString::number(level + 1);
    _studentsCapacity = QString::number(stats.StaffCapacity);
    // The bonus is a fraction: 0.25 shows as "25 %".
    _productionTimeBonus = QString("%1 %").arg(qRound(stats.ProductionTimeBonus * 100));
    _maxProductionCpacity =
        QString::fromStdString(fmt::format(fmt::runtime(data.RewardFormat()), stats.MaxGenerationCap));
    emit shown();
}

}  // namespace building
