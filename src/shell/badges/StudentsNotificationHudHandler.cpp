/*
 * Recounts on staff updates and on leaving the student collection.
 */
#include "shell/badges/StudentsNotificationHudHandler.h"

#include "building/students/StudentCollectionSceneController.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"

namespace shell {

void StudentsNotificationHudHandler::Subscribe() {
    RefreshOn(player::StaffState::OnStaffUpdate, building::StudentCollectionSceneController::OnStudentCollectionExit);
}

void StudentsNotificationHudHandler::Refresh() {
    // The three reasons are joined in one test, so a new student who can also level up passes
    // once, not twice.
    UpdateNotification(player::VZProfile::Instance()->GetOwnedStaffAmount(
        [](const player::StaffState& student) { return student.CanUpgrade() || student.hasNewSkin || student.isNew; }));
}

}  // namespace shell
