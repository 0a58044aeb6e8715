/*
 * Manages the students the player owns: granting them, their skins, and whether they are free for
 * use. UpdateStaffOwned is the centre: a duplicate turns into experience, while a new student is
 * stored, receives the skins that were waiting, and brings cards into the collection. Skins for a
 * student not yet owned wait in _pendingStudentSkins. Lookups go through FindOwnedStaff, and its
 * null result means the student is not owned.
 */
#include <algorithm>

#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventParams.h"
#include "tools/events/EventsManager.h"
#include "tools/time/TimeManager.h"

namespace player {

const VZProfile::StaffCollection& VZProfile::OwnedStaff() {
    return Instance()->_ownedStaff;
}

std::shared_ptr<StaffState> VZProfile::FindOwnedStaff(const std::string& staffID) {
    const auto found = OwnedStaff().find(staffID);
    return found == OwnedStaff().end() ? nullptr : found->second;
}

const std::map<std::string, VZProfile::IdList>& VZProfile::PendingStudentSkins() {
    return Instance()->_pendingStudentSkins;
}

void VZProfile::UpdateStaffOwned(const std::string& staffID, int amount, bool addToNew, bool addCardsToNew) {
    const StaffConfiguration& config = shell::GameConfig::StaffConfig();
    const StaffData* data = config.Staff(staffID);
    if (!data) {
        spdlog::error("The student {} cannot be granted: the catalogue has no such student", staffID);
        return;
    }
    if (const auto owned = FindOwnedStaff(staffID)) {
        // Two more copies at a duplicateXP of 50 give 100 experience.
        owned->IncrementXP(amount * config.duplicateXP);
        return;
    }

    const auto student = std::make_shared<StaffState>(staffID, 0, addToNew);
    // The student must be in the map before the pending skins are recovered, or AddStaffSkin would
    // find no owner and treat them as pending again.
    _ownedStaff[staffID] = student;
    RecoverPendingSkins(staffID);
    PartialSave("_ownedStaff");

    using enum fight::CardClass;
    for (const auto cardClass : {class1, class2, class3}) {
        // Amount 0 only makes sure that the entries exist. The first call creates all three
        // classes, the other two find theirs and add nothing.
        AddCardsToCollection(addCardsToNew, {{data->cardID, cardClass, 0}});
    }
    AddSkillCards(*data, student->NaturalLevel(), addCardsToNew);

    // Raised last, so listeners find the student complete with skins and cards.
    tools::CallEvent(tools::GameEvents::OnStaffObtained);
    StaffState::OnStaffUpdate.Raise(*student);
}

// May be called in any order with the grant of the student, and repeated: a skin already owned or
// already waiting is not added twice.
void VZProfile::AddStaffSkin(const std::string& staffId, const std::string& skinID) {
    const auto student = FindOwnedStaff(staffId);
    if (!student) {
        AddPendingStudentSkin(staffId, skinID);
    } else if (std::ranges::count(student->ownedSkins, skinID) == 0) {
        student->AddSkin(skinID);
        PartialSave("_ownedStaff");
    }
}

void VZProfile::AddPendingStudentSkin(const std::string& studentID, const std::string& skinID) {
    IdList& skins = _pendingStudentSkins[studentID];
    if (std::ranges::count(skins, skinID) == 0) skins.push_back(skinID);
    PartialSave("_pendingStudentSkins");
}

void VZProfile::RecoverPendingSkins(const std::string& studentID) {
    const auto pending = _pendingStudentSkins.find(studentID);
    if (pending == _pendingStudentSkins.end()) return;
    // The loop is safe from changes to the list because the student is owned by now, so
    // AddStaffSkin does not reach the pending branch. The list is kept afterwards; a second pass
    // would find each skin owned.
    for (const std::string& skinID : pending->second) AddStaffSkin(studentID, skinID);
}

bool VZProfile::IsStaffOwned(const std::string& staffID) const {
    return _ownedStaff.contains(staffID);
}

VZProfile::IdList VZProfile::GetAllStaffOwned() const {
    IdList ids;
    for (const auto& [id, student] : _ownedStaff) ids.push_back(id);
    return ids;
}

// An empty filter counts every owned student.
int VZProfile::GetOwnedStaffAmount(const std::function<bool(const StaffState&)>& filter) const {
    return static_cast<int>(
        std::ranges::count_if(_ownedStaff, [&](const auto& entry) { return !filter || filter(*entry.second); }));
}

void VZProfile::SetStaffBusy(const std::string& staffId, bool toggle) {
    const auto student = FindOwnedStaff(staffId);
    if (!student) return;
    student->isBusy = toggle;
    // The flag is set before the event, so listeners already read the new state.
    tools::CallEvent(toggle ? tools::GameEvents::OnUseStaff : tools::GameEvents::OnRemoveStaff,
                     tools::StaffEventParams(staffId));
    PartialSave("_ownedStaff");
}

bool VZProfile::IsStaffBusy(const std::string& staffId) const {
    const auto student = FindOwnedStaff(staffId);
    return student && student->isBusy;
}

void VZProfile::SetStaffOutOfAction(const std::string& staffId, bool toggle) {
    const auto student = FindOwnedStaff(staffId);
    // Until the last FTUE has been seen the call has no effect, whether it sets or clears the
    // flag.
    if (!student || !shell::GameConfig::GodBoxConfig().HasSeenLastFTUE()) return;
    student->isOutOfAction = toggle;
    // The end time is written only when the student goes out of action: with an OutOfActionTime of
    // 60 it lies one minute ahead. Clearing the flag leaves the old time in place.
    if (toggle) student->outOfActionUntil = tools::Now().AddSeconds(shell::GameConfig::StaffConfig().OutOfActionTime);
    PartialSave("_ownedStaff");
}

bool VZProfile::IsStaffAssignable(const std::string& staffId) const {
    const auto student = FindOwnedStaff(staffId);
    return student && !student->IsUnavailable();
}

int VZProfile::GetStaffLevel(const std::string& staffId) const {
    const auto student = FindOwnedStaff(staffId);
    // A student who is not owned counts as level 1.
    return student ? student->NaturalLevel() : 1;
}

}  // namespace player
