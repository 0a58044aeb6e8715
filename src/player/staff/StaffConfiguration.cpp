/*
 * Finds catalogue records by id and turns a student's ids into localized texts and asset keys by
 * joining fixed prefixes and suffixes. Apart from the lookup, the functions are static and read
 * only their arguments, so they need no loaded catalogue. The large image and the fighter model
 * vary with the skin through WithSkin, while the medium image depends on the student alone.
 */
#include "player/staff/StaffConfiguration.h"

#include <algorithm>
#include <fmt/format.h>

#include "player/staff/StaffState.h"
#include "tools/text/DialogueManager.h"

namespace player {
namespace {

// "Tobiah" with skin "A" gives "Tobiah_A". The default skin has an empty id and adds no
// underscore, so its key is the bare student id.
std::string WithSkin(const std::string& studentID, const std::string& skin) {
    return skin.empty() ? studentID : studentID + "_" + skin;
}

}  // namespace

const StaffData* StaffConfiguration::Staff(const std::string& id) const {
    // A linear search in which the first of two equal ids wins. The result points into StaffList
    // and dangles once that list is reallocated or replaced.
    const auto found = std::ranges::find(StaffList, id, &StaffData::id);
    return found == StaffList.end() ? nullptr : &*found;
}

std::string StaffConfiguration::GetStaffName(const StaffData& staff) {
    return tools::Text(staff.localizationId);
}

std::string StaffConfiguration::GetStaffFullName(const StaffData& staff) {
    return tools::Text(staff.localizationId + ".FullName");
}

std::string StaffConfiguration::GetStaffBio(const StaffData& staff) {
    return tools::Text(staff.localizationId + ".Bio");
}

std::string StaffConfiguration::GetStaffDojo(const StaffData& staff) {
    return tools::Text(fmt::format("Dojo.{}", staff.staffDojo));
}

std::vector<std::string> StaffConfiguration::GetComboMoveImageAddress(const StaffData& staff) {
    std::vector<std::string> addresses;
    for (const fight::CardType move : staff.specialtyCombo) addresses.push_back(fmt::format("{}Combo", move));
    return addresses;
}

std::string StaffConfiguration::GetStaffImageMediumAddress(const StaffData& staff) {
    return GetStaffImageMediumAddress(staff.id);
}

std::string StaffConfiguration::GetStaffImageMediumAddress(const std::string& staffID) {
    return "staff_image_medium_" + staffID;
}

std::string StaffConfiguration::GetStaffImageLargeAddress(const StaffState& state) {
    return formatLargeSkinAddress(state.id, state.selectedSkinID);
}

std::string StaffConfiguration::GetStaffImageLargeAddress(const StaffData& staff, const std::string& skinID) {
    return formatLargeSkinAddress(staff.id, skinID);
}

std::string StaffConfiguration::formatLargeSkinAddress(const std::string& studentID, const std::string& skin) {
    return "staff_image_large_" + WithSkin(studentID, skin);
}

std::string StaffConfiguration::GetStaffDojoImageMediumAddress(const StaffData& staff) {
    return fmt::format("{}_icon_medium", staff.staffDojo);
}

std::string StaffConfiguration::GetStaffDojoImageLargeAddress(const StaffData& staff) {
    return fmt::format("{}_icon_large", staff.staffDojo);
}

std::string StaffConfiguration::GetStaff3DFighter(const StaffState* state) {
    // The parentheses are needed because + binds tighter than ?:. A null state gives
    // "Fighter_Tobiah".
    return "Fighter_" + (state ? WithSkin(state->id, state->selectedSkinID) : c_starterStudent);
}

}  // namespace player
