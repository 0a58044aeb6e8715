/*
 * Runs a grid cell that is reused for different students. Setup takes a shared entry and copies
 * its flags, and Refresh then derives the rest from the student's current state. Whatever must
 * outlast the cell, such as the selection and the new mark, is written back to the entry. While
 * enabled, the cell also refreshes when its own student is updated.
 */
#include "player/widgets/StaffItem.h"

#include "building/students/StudentLevelUpModel.h"
#include "engine/core/Objects.h"
#include "fight/cards/CardData.h"
#include "fight/face/CardUIPresenter.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "tools/scenes/TransitionManager.h"

namespace player {

void StaffItem::Setup(int placement, const std::vector<StaffItemDataPtr>& allData) {
    // A placement outside the list throws std::out_of_range.
    Setup(allData.at(placement));
}

void StaffItem::Setup(const StaffData& staff, std::function<void(StaffItem*)> onAssign) {
    // The entry keeps a pointer to the student's data, which must therefore outlive it.
    Setup(std::make_shared<StaffItemData>(&staff, std::move(onAssign)));
}

void StaffItem::Setup(StaffItemDataPtr data) {
    _data = std::move(data);
    const StaffData& staff = *_data->staffData;
    _staffID = QString::fromStdString(staff.id);
    _isCurrentRoomStaff = _data->IsCurrentRoomStaff;
    _toggle = _data->IsSelected;

    // The card is drawn in a fixed class1 state, not the player's own.
    if (const fight::CardData* card = fight::CardData::GetCardData(staff.cardID); card && _cardUIPresenter) {
        _cardUIPresenter->Setup(*card, CardState(staff.cardID, fight::CardClass::class1, 0));
    }
    Refresh();
}

void StaffItem::Refresh() {
    _staffUIPresenter->InitStaff(*_data->staffData);
    // InitStaff has just applied the real busy look, so the override must follow it on every
    // refresh.
    if (_data->IsCurrentRoomStaff) _staffUIPresenter->ForceStaffNotBusyState();

    const auto state = _data->staffData->StaffState();
    _owned = state != nullptr;
    // Cleared first, because a student who is not owned skips the update below and would inherit
    // the last one's marks.
    _isNew = _hasNewSkin = _hasSkins = false;
    if (state) UpdateStudentState(*state);
    emit changed();
}

void StaffItem::ToggleActiveOnSelect(bool toggle) {
    _toggle = toggle;
    if (_data) _data->IsSelected = toggle;
    emit changed();
}

void StaffItem::UpdateStudentState(StaffState& state) {
    _hasNewSkin = state.hasNewSkin;
    _hasSkins = state.ownedSkins.size() > 1;
    // The exchange clears the flag and saves that only on the first showing. The entry remembers
    // the announcement, so later refreshes keep the mark although isNew is already false.
    if (std::exchange(state.isNew, false)) {
        _data->IsAnnouncedAsNew = true;
        VZProfile::Instance()->PartialSave("_ownedStaff");
    }
    _isNew = _data->IsAnnouncedAsNew;
    emit changed();
}

void StaffItem::Assign() {
    if (!_owned) return;
    // Clearing the entry too keeps the mark from returning on the next refresh.
    _isNew = _data->IsAnnouncedAsNew = false;
    emit changed();
    const auto onAssign = _data->onAssign;  // A copy: it may set this cell up with another student.
    RunIfSet(onAssign, this);
}

void StaffItem::GoToLevelUp() {
    if (!_owned) return;
    building::StudentLevelUpModel model;
    model.Student = _data->staffData->StaffState();
    model.staffName = StaffConfiguration::GetStaffName(*_data->staffData);
    tools::OpenPopup(tools::SceneIdentifier::StudentLevelUpInfo, std::move(model));
}

void StaffItem::OpenStudentSkinScreen() {
    engine::SendMessageUpwards(this, "LoadStudentSkinScene", _staffID);
}

void StaffItem::OpenStudentDeckScreen() {
    engine::SendMessageUpwards(this, "LoadStudentDeckScene", _staffID);
}

void StaffItem::OnEnable() {
    StaffState::OnStaffUpdate.Subscribe(this, &StaffItem::OnStudentUpdate);
}

void StaffItem::OnDisable() {
    StaffState::OnStaffUpdate.Unsubscribe(this);
}

void StaffItem::OnStudentUpdate(const StaffState& state) {
    // An update may arrive before the first Setup, when there is no entry yet.
    if (_data && _data->staffData->id == state.id) Refresh();
}

}  // namespace player
