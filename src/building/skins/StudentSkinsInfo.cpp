/*
 * Builds one student's list of skins and applies the choice made there. SetVariables must run
 * before Init, which builds a cell for each skin through ItemOf. The cells hold callbacks rather
 * than fixed flags, so selection and lock are read from the student's state whenever a cell asks.
 * The student must have a state, since it is used unchecked.
 */
#include "building/skins/StudentSkinsInfo.h"

#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"

namespace building {
namespace {

constexpr QColor kLockedSkinTint{0x5E, 0x5E, 0x5E};

tools::SimpleItemData ComingSoonItem() {
    return {.id = StudentSkinsInfo::kComingSoon,
            .isItemLocked = [](const auto&) { return true; },
            .LockedColor = Qt::white,
            .TextFormat = "Title.ComingSoon",
            .ImageFormat = "{0}"};
}

}  // namespace

// The id is set first because the write through the property emits studentChanged when the name
// differs, and both properties share that signal.
void StudentSkinsInfo::SetVariables(const player::StaffData& student) {
    _student = &student;
    _studentID = QString::fromStdString(student.id);
    setProperty("studentName", QString::fromStdString(player::StaffConfiguration::GetStaffName(student)));
}

// The partition works on a copy, as the student's data is const. It is stable, so with only b
// owned, a, b, c becomes b, a, c, between the plain look and the coming one.
void StudentSkinsInfo::Init(tools::TabHolder*) {
    std::vector<std::string> skins = _student->skins;
    std::ranges::stable_partition(skins, [this](const auto& skin) { return !IsItemLocked(skin); });
    std::vector items{ItemOf("")};
    for (const std::string& skin : skins) items.push_back(ItemOf(skin));
    items.push_back(ComingSoonItem());
    _skinsScrollRect->Setup(std::move(items));
}

// The callbacks capture the id by value, so they outlive the caller's string, such as the
// temporary made for the plain look.
tools::SimpleItemData StudentSkinsInfo::ItemOf(const std::string& skinID) {
    return {.id = player::StaffConfiguration::GetStaffImageLargeAddress(*_student, skinID),
            .isItemSelected = [=, this](const auto&) { return _student->StaffState()->selectedSkinID == skinID; },
            .isItemLocked = [=, this](const auto&) { return IsItemLocked(skinID); },
            .onSelect = [=, this](tools::SimpleItem* item) { OnSelectSkin(item, skinID); },
            .LockedColor = kLockedSkinTint,
            .TextFormat = "Student.Skin." + (skinID.empty() ? "Default" : skinID),
            .ImageFormat = "{0}"};
}

// The empty id is the plain look and is never locked, so a student without owned skins still has a
// choice.
bool StudentSkinsInfo::IsItemLocked(const std::string& skinID) const {
    return !skinID.empty() && std::ranges::count(_student->StaffState()->ownedSkins, skinID) == 0;
}

void StudentSkinsInfo::OnSelectSkin(tools::SimpleItem* item, const std::string& skinID) {
    const auto state = _student->StaffState();
    // exchange stores the new id and yields the old one. Going from a to b notifies and saves;
    // tapping b again does neither, but still raises OnSkinSelected. The state changes before
    // OnStaffUpdate, so listeners read the new skin.
    if (std::exchange(state->selectedSkinID, skinID) != skinID) {
        player::StaffState::OnStaffUpdate(*state);
        player::VZProfile::Instance()->PartialSave("_ownedStaff");
        if (_prevSelected) _prevSelected->ToggleSelectedFeedback(false);
    }
    _prevSelected = item;
    OnSkinSelected();
}

}  // namespace building
