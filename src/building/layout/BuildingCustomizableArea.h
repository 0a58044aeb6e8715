#pragma once

#include "protocol/json/Json.h"

namespace building {

/// The areas of a building's shell, each of which has pieces by level.
NAMED_ENUM(BuildingCustomizableArea, Ceiling = 0, Base = 100, BaseLaterals = 150, Separations = 200,
           SeparationsSides = 210, Environment = 300, Logo = 400)

}  // namespace building
