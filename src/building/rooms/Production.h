#pragma once

#include <optional>
#include <vector>

#include "protocol/time/DateTime.h"

namespace player {
struct RoomStaffState;
}

namespace building {

struct RoomUpgradeConfiguration;

/// Where a room's work stands some time after its start.
struct CycleProgress {
    int cycles = 0;               ///< Whole cycles done.
    protocol::DateTime newStart;  ///< When the running cycle began.
};

/// Nothing for a cycle of no length. However long the absence, this is one division.
std::optional<CycleProgress> MeasureCycles(protocol::DateTime start, protocol::DateTime now, float cycleSeconds);

/// Gives every student the items of `cycles` cycles, up to the level's cap.
void CreditCycles(std::vector<player::RoomStaffState>& staff, int cycles, const RoomUpgradeConfiguration& stats);

/// Whether the students can hold no more.
bool IsAtCap(const std::vector<player::RoomStaffState>& staff, const RoomUpgradeConfiguration& stats);

/// The elapsed share of a job, from 0 to 1.
float ElapsedShare(protocol::TimeSpan elapsed, protocol::TimeSpan total);

}  // namespace building
