#pragma once

#include <string>
#include <vector>

#include "player/staff/StaffData.h"
#include "player/staff/StaffUpgradeData.h"
#include "protocol/json/Json.h"

namespace player {

/// The student catalogue (title data "StudentsConfig"), with the text keys and asset keys of a student.
struct StaffConfiguration {
    /// The student that every account starts with and that fights the tutorial.
    static constexpr const char* c_starterStudent = "Tobiah";

    std::vector<player::StaffUpgradeData> StaffUpgradeData;
    int duplicateXP = 0;
    int trainingXPPerCycle = 0;
    int OutOfActionTime = 0;  ///< Seconds of rest after a lost fight.
    int MaxWildCardsSelectable = 0;
    std::vector<StaffData> StaffList;

    /// The student with that id; null when there is none.
    const StaffData* Staff(const std::string& id) const;
    int StaffMaxLevel() const { return static_cast<int>(StaffUpgradeData.size()); }

    static std::string GetStaffName(const StaffData& staff);
    static std::string GetStaffFullName(const StaffData& staff);
    static std::string GetStaffBio(const StaffData& staff);
    static std::string GetStaffDojo(const StaffData& staff);

    static std::vector<std::string> GetComboMoveImageAddress(const StaffData& staff);
    static std::string GetStaffImageMediumAddress(const StaffData& staff);
    static std::string GetStaffImageMediumAddress(const std::string& staffID);
    static std::string GetStaffImageLargeAddress(const StaffState& state);
    static std::string GetStaffImageLargeAddress(const StaffData& staff, const std::string& skinID = {});
    static std::string formatLargeSkinAddress(const std::string& studentID, const std::string& skin);
    static std::string GetStaffDojoImageMediumAddress(const StaffData& staff);
    static std::string GetStaffDojoImageLargeAddress(const StaffData& staff);
    /// With no state, the starter student's fighter.
    static std::string GetStaff3DFighter(const StaffState* state);
};
BOOST_DESCRIBE_STRUCT(StaffConfiguration, (),
                      (StaffUpgradeData, duplicateXP, trainingXPPerCycle, OutOfActionTime, MaxWildCardsSelectable,
                       StaffList))

}  // namespace player
