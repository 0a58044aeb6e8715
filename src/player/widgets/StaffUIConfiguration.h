#pragma once

#include <QColor>
#include <map>
#include <string>

#include "player/staff/StaffData.h"

namespace player {

struct StaffColorBundle {
    QColor dojo;
    QColor rarity;
};

/// The colours that stand for dojos and rarities (content/data/StaffUIConfiguration.json).
struct StaffUIConfiguration {
    std::map<StaffRarity, std::string> _staffRarityColorCoding;
    std::map<StaffDojo, std::string> _staffDojoColorCoding;

    static const StaffUIConfiguration& Packaged();
    /// Grey for a dojo or a rarity that is not listed.
    StaffColorBundle GetColorCodeForStaff(const StaffData& staff) const;
};
BOOST_DESCRIBE_STRUCT(StaffUIConfiguration, (), (_staffRarityColorCoding, _staffDojoColorCoding))

}  // namespace player
