/*
 * Runs the screen of one student: hands the student to both tabs, then refreshes the portrait,
 * stats and upgrade flags on every staff update. A skin chosen in the skins tab raises that same
 * event, so it comes back here too.
 */
#include "building/students/StudentInfoScreenController.h"

#include "building/students/StudentLevelUpModel.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "tools/scenes/TransitionManager.h"

namespace building {

engine::Routine StudentInfoScreenController::InitializeScene() {
    const player::StaffData& student = *Model()->Student;
    player::StaffState::OnStaffUpdate.Subscribe(this, [this](const auto&) { UpdateStudentData(); });
    // Both pages need their student before the tabs start and before UpdateStudentData calls
    // UpdateStats.
    _detailsPage->SetVariables(student);
    _skinsPage->SetVariables(student);
    _tabsHolder->Init(0);
    UpdateStudentData();
    // Shows the mark and clears the flag in one step, so it stays for this visit and is gone at
    // the next.
    _newSkinNotif->setVisible(std::exchange(student.StaffState()->hasNewSkin, false));
    co_return;
}

void StudentInfoScreenController::OnExit() {
    // The event is static and its callback captures this, so it must not outlast the screen.
    player::StaffState::OnStaffUpdate.Unsubscribe(this);
}

void StudentInfoScreenController::UpdateStudentData() {
    const auto state = Model()->Student->StaffState();
    _staffPresenter->InitStaff(*Model()->Student);
    _detailsPage->UpdateStats();
    _hasNextLevel = !state->IsInMaxLevel();
    _canUpgrade = state->CanUpgrade();
    emit shown();
}

void StudentInfoScreenController::GoToLevelUp() {
    if (!_hasNextLevel) return;
    const player::StaffData& student = *Model()->Student;
    // The pop-up shares this state object, so a level gained there is seen here.
    tools::OpenPopup(tools::SceneIdentifier::StudentLevelUpInfo,
                     StudentLevelUpModel(student.StaffState(), player::StaffConfiguration::GetStaffName(student)));
}

}  // namespace building
