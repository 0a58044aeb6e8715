#pragma once

#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace fight {

/// A fighter's belt. Colours are "#rrggbb".
struct BeltColor {
    std::string beltColor;
    std::string maskOverride;  ///< The key of a picture that is laid across the belt; may be empty.
};
BOOST_DESCRIBE_STRUCT(BeltColor, (), (beltColor, maskOverride))

/// The belts by student level, counted from 0: for the interface, and for the 3D fighters.
struct BeltColors {
    std::vector<std::string> beltColorsPerLevel;
    std::vector<BeltColor> fightersBeltColorsPerLevel;
};
BOOST_DESCRIBE_STRUCT(BeltColors, (), (beltColorsPerLevel, fightersBeltColorsPerLevel))

}  // namespace fight
