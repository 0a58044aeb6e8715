/*
 * Does the arithmetic of production: elapsed time becomes whole cycles, and cycles become items
 * credited to each student up to a cap. `MeasureCycles` also returns the moment up to which time
 * has been counted, so that a caller can carry on from there without losing the part of a cycle
 * under way.
 */
#include "building/rooms/Production.h"

#include <algorithm>
#include <limits>

#include "building/catalogue/RoomData.h"
#include "player/state/RoomStaffState.h"

namespace building {
namespace {

// Leaves room for summing and multiplying what an uncapped room has made.
constexpr std::int64_t kMostItems = 1'000'000;

}  // namespace

// With 60-second cycles and 150 seconds gone, this gives 2 cycles and a start moved on by 120
// seconds; the other 30 stay in hand. A cycle of no length gives no result, which also avoids a
// division by zero.
std::optional<CycleProgress> MeasureCycles(protocol::DateTime start, protocol::DateTime now, float cycleSeconds) {
    const std::int64_t cycle = protocol::TimeSpan::FromSeconds(cycleSeconds).Ticks;
    if (cycle <= 0) {
        return std::nullopt;
    }
    // A clock that reads earlier than the start counts as no time gone.
    const std::int64_t cycles = std::max<std::int64_t>((now - start).Ticks, 0) / cycle;
    return CycleProgress{static_cast<int>(std::min(cycles, kMostItems)), start + protocol::TimeSpan{cycles * cycle}};
}

void CreditCycles(std::vector<player::RoomStaffState>& staff, int cycles, const RoomUpgradeConfiguration& stats) {
    const std::int64_t cap = stats.MaxGenerationCap >= 0 ? stats.MaxGenerationCap : kMostItems;
    for (auto& student : staff) {
        // `cyclesRuned` holds items here. With 8 held, 3 cycles of 2 items and a cap of 12, the
        // sum of 14 is cut to 12. The 64-bit product keeps a large count from overflowing before
        // the cut.
        const std::int64_t items = student.cyclesRuned + std::int64_t{cycles} * stats.ItemsToGenerate;
        student.cyclesRuned = static_cast<int>(std::min(items, cap));
    }
}

// Every student must have reached the cap. With a cap set, an empty staff list also gives true.
bool IsAtCap(const std::vector<player::RoomStaffState>& staff, const RoomUpgradeConfiguration& stats) {
    return stats.MaxGenerationCap != RoomUpgradeConfiguration::kNoCap &&
           std::all_of(staff.begin(), staff.end(),
                       [&](const auto& student) { return student.cyclesRuned >= stats.MaxGenerationCap; });
}

float ElapsedShare(protocol::TimeSpan elapsed, protocol::TimeSpan total) {
    // A total of zero or less counts as finished, so nothing is divided by zero.
    return total.Ticks <= 0 ? 1 : static_cast<float>(std::clamp(elapsed.TotalSeconds() / total.TotalSeconds(), 0., 1.));
}

}  // namespace building
