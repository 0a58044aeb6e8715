/*
 * Checks the production arithmetic without a room: elapsed time becomes whole cycles, and these
 * become items up to a cap.
 */
#include <gtest/gtest.h>

#include "building/catalogue/RoomData.h"
#include "building/rooms/Production.h"
#include "player/state/RoomStaffState.h"

namespace building {
namespace {

TEST(Production, CreditsWholeCyclesUpToTheCapAndCarriesTheRestOver) {
    const auto start = protocol::DateTime::FromParts(2027, 1, 1);
    const struct {
        double away;
        int cap, cycles, items;
        bool full;
    } cases[] = {
        {99, 10, 0, 0, false},
        {250, 10, 2, 4, false},
        {10'000, 10, 100, 10, true},
        {10'000, -1, 100, 200, false},
        {365 * 86'400.0 + 1, 10, 315'360, 10, true},
        {-500, 10, 0, 0, false},  // A start that lies ahead takes nothing away.
    };
    // With cycles of 100 seconds, 250 seconds give 2 cycles and 4 items, and the start moves on by
    // 200, which leaves 50 for the next cycle. A cap of -1 means none.
    for (const auto& [away, cap, cycles, items, full] : cases) {
        SCOPED_TRACE(away);
        const RoomUpgradeConfiguration stats{.ItemsToGenerate = 2, .MaxGenerationCap = cap};
        const auto progress = MeasureCycles(start, start.AddSeconds(away), 100).value();
        EXPECT_EQ(progress.cycles, cycles);
        EXPECT_EQ(progress.newStart, start.AddSeconds(100.0 * cycles));

        std::vector<player::RoomStaffState> staff(2);
        CreditCycles(staff, progress.cycles, stats);
        EXPECT_EQ(staff[1].cyclesRuned, items);
        EXPECT_EQ(IsAtCap(staff, stats), full);
    }
    // A cycle of zero or negative length yields no result instead of a division by it.
    EXPECT_FALSE(MeasureCycles(start, start.AddDays(1), 0));
    EXPECT_FALSE(MeasureCycles(start, start.AddDays(1), -5));
}

}  // namespace
}  // namespace building
