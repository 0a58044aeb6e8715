/*
 * Looks up kinds of room by scanning the list, and returns pointers into it, which hold until the
 * list changes.
 */
#include "building/catalogue/RoomsConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace building {

const RoomData* RoomsConfiguration::Rooms(const std::string& id) const {
    const RoomData* found = nullptr;
    for (const auto& room : RoomsList) {
        // `exchange` stores this match and yields the one before: null the first time, non-null
        // for a duplicate. The scan therefore cannot stop at the first match.
        if (room.id == id && std::exchange(found, &room)) {
            throw std::runtime_error("RoomsConfig lists the room '" + id + "' twice");
        }
    }
    return found;
}

const RoomData* RoomsConfiguration::OfType(RoomType type) const {
    const auto found = std::find_if(RoomsList.begin(), RoomsList.end(), [&](auto& room) { return room.Type == type; });
    return found == RoomsList.end() ? nullptr : &*found;
}

}  // namespace building
