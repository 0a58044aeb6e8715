#pragma once

#include "protocol/json/Json.h"

namespace fight {

/// The combo that a selection makes. The values are flags: an epic combo is both others at once.
NAMED_ENUM(ComboType, NoCombo = 0, ColorCombo = 1, SpecialtyCombo = 2, EpicCombo = 3)

constexpr bool Includes(ComboType combo, ComboType part) {
    return (static_cast<int>(combo) & static_cast<int>(part)) == static_cast<int>(part);
}

/// The factor on the value of the combo's last card.
constexpr int MultiplierOf(ComboType combo) {
    return combo == ComboType::NoCombo ? 1 : combo == ComboType::EpicCombo ? 3 : 2;
}

}  // namespace fight
