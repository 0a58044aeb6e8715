/*
 * Maps a dojo to the ID under which BuildingFactory creates and configures its building, and
 * refuses values that have none.
 */
#include "building/scene/BuildingSceneModel.h"

#include <stdexcept>

namespace building {

std::string BuildingSceneModel::BuildingID() const {
    switch (DojoToLoad) {
        case player::StaffDojo::VantorZel: return "VantorBuilding";
        case player::StaffDojo::SorelDo: return "SorelBuilding";
        default: throw std::out_of_range("The dojo " + protocol::EnumName(DojoToLoad) + " has no building");
    }
}

}  // namespace building
