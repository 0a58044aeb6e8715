#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "player/staff/StaffDojo.h"
#include "tools/scenes/SceneModel.h"

namespace player {
struct RoomSaveState;
struct StaffState;
}  // namespace player

namespace building {

using Students = std::vector<std::shared_ptr<player::StaffState>>;

struct AssignStudentSceneModel : tools::SceneModel {
    /// The room to staff. Without one the screen picks a fighter, and hands it over at the first tap.
    std::shared_ptr<player::RoomSaveState> rss;
    std::function<void(const Students&)> OnAssign;
    /// Whose students are offered when `staff` is absent; `None` offers everybody.
    player::StaffDojo showDojo = player::StaffDojo::None;
    std::optional<Students> staff;
    std::function<void()> OnClose;

    bool IsRoomAssignationScreen() const { return rss != nullptr; }
};

}  // namespace building
