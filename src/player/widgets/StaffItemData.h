#pragma once

#include <functional>
#include <memory>

namespace player {

class StaffItem;
struct StaffData;

/// One entry of a student grid.
struct StaffItemData {
    const StaffData* staffData = nullptr;
    std::function<void(StaffItem*)> onAssign;
    bool IsSelected = false;
    bool IsCurrentRoomStaff = false;  ///< The student already works in the room being edited.
    bool ShouldGoFirstInList = false;
    bool IsAnnouncedAsNew = false;  ///< Keeps the new mark up while this list is, however its cells are recycled.
};

/// What a grid of StaffItemView cells is set up with. It is shared, so a selection outlives the cell that showed it.
using StaffItemDataPtr = std::shared_ptr<StaffItemData>;

}  // namespace player
