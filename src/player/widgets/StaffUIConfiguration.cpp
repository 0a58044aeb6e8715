/*
 * Reads the packaged colour table and turns its strings into the colours of a student's dojo and
 * rarity.
 */
#include "player/widgets/StaffUIConfiguration.h"

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"

namespace player {
namespace {

struct PackagedStaffColours {
    // The initialiser does the reading, so creating this wrapper loads the asset.
    StaffUIConfiguration colours = engine::Assets::Read<StaffUIConfiguration>("StaffUIConfiguration");
};

template <class Key>
QColor CodedColour(const std::map<Key, std::string>& coding, Key key) {
    // Grey covers only a missing key; a listed string that Qt cannot parse gives an invalid
    // QColor.
    return coding.contains(key) ? QColor(coding.at(key).c_str()) : QColor(Qt::gray);
}

}  // namespace

const StaffUIConfiguration& StaffUIConfiguration::Packaged() {
    return engine::PerRun<PackagedStaffColours>().colours;
}

StaffColorBundle StaffUIConfiguration::GetColorCodeForStaff(const StaffData& staff) const {
    return {CodedColour(_staffDojoColorCoding, staff.staffDojo),
            CodedColour(_staffRarityColorCoding, staff.staffRarity)};
}

}  // namespace player
