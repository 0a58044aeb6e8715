#pragma once

#include "building/catalogue/RoomData.h"

namespace building {

/// The kinds of room (title data "RoomsConfig").
struct RoomsConfiguration {
    std::vector<RoomData> RoomsList;

    /// The kind with that id, or null. Throws std::runtime_error when two share it.
    const RoomData* Rooms(const std::string& id) const;
    /// The first kind of that type, or null.
    const RoomData* OfType(RoomType type) const;
};
BOOST_DESCRIBE_STRUCT(RoomsConfiguration, (), (RoomsList))

}  // namespace building
