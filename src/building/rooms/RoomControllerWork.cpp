// A room's students: their cycles, their coming and going, and the claim of what they have earned.

#include "building/catalogue/RoomData.h"
#include "building/layout/Rush.h"
#include "building/rooms/Production.h"
#include "building/rooms/RoomController.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimeManager.h"

namespace building {

// Credits the whole cycles since the start and keeps the remainder. With 60 s cycles and 150 s
// gone, two cycles are credited, the new start lies 120 s after the old one and the timer shows 30
// s of 60.
void RoomController::CheckCycles(bool snap) {
    const protocol::DateTime now = tools::Now();
    const float cycle = _config->GetWorkingTime(_rss->currentStaff, _rss->UpgradeLevel);
    const auto progress = MeasureCycles(_rss->JobStartingTime, now, cycle);
    if (!progress) return;
    ShowTimer(now - progress->newStart, protocol::TimeSpan::FromSeconds(cycle), snap);
    AddWorkingCycles(progress->cycles, progress->newStart);
}

void RoomController::AddWorkingCycles(int cycles, protocol::DateTime newJobStartingTime) {
    // A tick within a cycle ends here, which spares a redraw and a save every second.
    if (cycles < 1) return;
    const RoomUpgradeConfiguration& stats = GetCurrentStat();
    CreditCycles(_rss->currentStaff, cycles, stats);
    // Set directly rather than through Enter, which would put the start time at now and lose the
    // part of a cycle already run.
    if (IsAtCap(_rss->currentStaff, stats)) _rss->CurrentState = RoomState::Full;
    _rss->JobStartingTime = newJobStartingTime;
    ShowState();
    Save();
    WithdrawOffer();

    const bool capped = stats.MaxGenerationCap != RoomUpgradeConfiguration::kNoCap;
    // The event counts no more than the cap: 40 cycles away with a cap of 8 are reported as 8.
    CallRoomEvent(tools::GameEvents::OnRoomCycleFinished, capped ? std::min(cycles, stats.MaxGenerationCap) : cycles);
}

void RoomController::AddStaff() {
    if (State() == RoomState::Upgraded) return ClaimUpgrade();
    if (State() == RoomState::Upgrading || FollowsCameraDrag()) return;
    AssignStudentSceneModel model;
    model.rss = _rss;
    model.showDojo = player::VZProfile::Instance()->CurrentDojo();
    model.OnAssign = engine::Guard(this, [this](const Students& students) { AddStaffCallback(students); });
    tools::OpenPopup(roomSpecificControl->StudentAssignmentScreen(), std::move(model));
}

void RoomController::AddStaffCallback(const Students& students) {
    StudentIDs chosen;
    for (const auto& student : students) chosen.push_back(student->id);
    StudentIDs leaving = IDsOf(_rss->currentStaff);
    // A claim leaves the students listed in an Idle room. Choosing the same ones again must then
    // start work, though the list has not changed.
    const bool restarts = State() == RoomState::Idle && !chosen.empty();
    if (chosen == leaving && !restarts) return;

    // With A, B and C in the room and B and D chosen, A and C remain in this list.
    std::erase_if(leaving, [&](const auto& id) { return std::ranges::count(chosen, id) > 0; });
    // Paid before Dismiss, which removes their entries and the cycles counted in them.
    ForceClaim(leaving);
    roomSpecificControl->Dismiss(leaving);

    std::vector<player::RoomStaffState> staff;
    for (const auto& student : students) {
        const auto staying = std::ranges::find(_rss->currentStaff, student->id, &player::RoomStaffState::staffID);
        // A student who stays keeps the existing entry with its cycles; a newcomer gets a fresh
        // one.
        staff.push_back(staying != _rss->currentStaff.end() ? *staying : player::RoomStaffState(*student));
    }
    _rss->currentStaff = std::move(staff);
    // Even a change of one student restarts the clock for all, as StartWorking goes through Enter.
    students.empty() ? StopWorking() : StartWorking();
}

void RoomController::StartWorking() {
    Enter(RoomState::Working);
}

void RoomController::StopWorking() {
    ForceClaim(IDsOf(_rss->currentStaff));  // A cycle may have ended while the claim was being shown.
    Enter(RoomState::Idle);
}

bool RoomController::HasEarnings() const {
    return (State() == RoomState::Working || State() == RoomState::Full) && _rss->totalCyclesRuned() > 0;
}

void RoomController::ForceClaim(const StudentIDs& students, bool displayReward) {
    if (students.empty() || !HasEarnings()) return;
    roomSpecificControl->ClaimInmediatly(students, displayReward);
    CallRoomEvent(tools::GameEvents::OnRoomClaim);
    // No callback is passed: the animation is for show, and the next state is left to the caller.
    _uiController->ClaimRewardFeedback({});
}

void RoomController::Claim() {
    if (FollowsCameraDrag() || !HasEarnings()) return;
    roomSpecificControl->Claim([this](bool showFeedback) {
        CallRoomEvent(tools::GameEvents::OnRoomClaim);
        // A mini-game has taken over the claim, so the state stays as it is and Init puts it right
        // when the room is next set up.
        if (!showFeedback) return;
        _uiController->ClaimRewardFeedback([this] {
            if (State() == RoomState::Upgrading) return;  // Bought while the claim was being shown.
            // Waits for the animation to end, so the reward stays in view until then. The students
            // remain listed for the next assignment.
            StopWorking();
            PlayRoomStinger();
        });
    });
}

}  // namespace building
