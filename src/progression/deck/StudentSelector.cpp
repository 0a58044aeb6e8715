/*
 * Builds the strip of owned students and keeps track of which one is selected. A click goes to the
 * caller's gate, which receives the selection as a callback, while the first selection after
 * filling skips the gate.
 */
#include "progression/deck/StudentSelector.h"

#include "player/progress/VZProfile.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "player/widgets/StaffItem.h"

namespace progression {

void StudentSelector::UpdateStaff(const std::string& startingStaff, StaffAction onStaffSelected,
                                  Gate onPreSelectStaff) {
    _onStaffSelected = std::move(onStaffSelected);
    _students.clear();
    for (const auto& [id, state] : player::VZProfile::OwnedStaff()) {
        const player::StaffData* student = state->StaffData();
        if (!student) continue;
        const auto onAssign = [=, this](player::StaffItem*) {
            onPreSelectStaff(engine::Guard(this, [this, student] { Select(*student); }));
        };
        // Only the starting student goes to the front; the others keep their order. With A, B, C
        // owned and B starting, the list grows as A, then B A, then B A C.
        _students.insert(id == startingStaff ? _students.begin() : _students.end(),
                         std::make_shared<player::StaffItemData>(student, onAssign));
    }
    if (!_students.empty()) Select(*_students.front()->staffData);
}

void StudentSelector::Select(const player::StaffData& student) {
    // Choosing the current student again stops here, so the caller does not reload a deck that is
    // being edited.
    if (_selectedStaffID.toStdString() == student.id) return;
    for (const player::StaffItemDataPtr& entry : _students) entry->IsSelected = entry->staffData == &student;
    _contentScrollRect->Setup(_students, {}, false);
    setProperty("selectedStaffID", QString::fromStdString(student.id));
    _onStaffSelected(student);
}

}  // namespace progression
