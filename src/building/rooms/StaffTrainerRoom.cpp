/*
 * Turns the cycles that students have run into experience. Claim goes through a mini game, while
 * ClaimInmediatly writes the XP into the staff records, clears the trainees' counters, saves, and
 * then refreshes the bars that UpdateReward also draws.
 */
#include "building/rooms/StaffTrainerRoom.h"

#include <fmt/format.h>

#include "building/rooms/RoomController.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "shell/config/GameConfig.h"

namespace building {
namespace {

float ShareOfNextLevel(const player::StaffState* student) {
    const auto& levels = shell::GameConfig::StaffConfig().StaffUpgradeData;
    // Without a student, or at a level beyond the table, the bar counts as full. Otherwise 30 XP
    // where the level asks for 120 gives 0.25, and 150 XP is capped at 1.
    if (!student || student->NaturalLevel() >= std::ssize(levels)) return 1;
    return std::min(static_cast<float>(student->XP) / static_cast<float>(levels[student->NaturalLevel()].xp), 1.0F);
}

}  // namespace

tools::SceneIdentifier StaffTrainerRoom::StudentAssignmentScreen() const {
    return tools::SceneIdentifier::AssignStudentStaffTrainingScreen;
}

void StaffTrainerRoom::Claim(OnClaim onClaim) {
    OfferMiniGame(tools::SceneIdentifier::QTEScene_StaffTrainer, std::move(onClaim));
}

void StaffTrainerRoom::ClaimInmediatly(const StudentIDs& students, bool /*displayReward*/) {
    for (auto& trainee : _rss->currentStaff) {
        // Students that are not named keep their cycles and rewards for a later claim.
        if (std::ranges::count(students, trainee.staffID) == 0) continue;
        if (const auto student = trainee.staffState()) {
            student->IncrementXP(trainee.rewardsEarned * shell::GameConfig::StaffConfig().trainingXPPerCycle);
        }
        // Cleared only after the XP has been computed from rewardsEarned, so that the same rewards
        // are not paid twice.
        trainee.cyclesRuned = 0;
        trainee.rewardsEarned = 0;
    }
    _roomController->Save();
    ShowExperience();
}

void StaffTrainerRoom::UpdateReward() {
    ShowEarnings(
        fmt::format("+{0} XP", _rss->totalCyclesRuned() * shell::GameConfig::StaffConfig().trainingXPPerCycle));
    ShowExperience();
}

void StaffTrainerRoom::ShowExperience() {
    QVariantList shares;
    for (const auto& trainee : _rss->currentStaff) shares << ShareOfNextLevel(trainee.staffState().get());
    setProperty("studentXP", shares);
}

}  // namespace building
