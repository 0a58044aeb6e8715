/*
 * Carries what the versus screen needs from its opener: both students and their trophies.
 */
#pragma once

#include <memory>
#include <string>

#include "tools/scenes/SceneModel.h"

namespace player {
struct StaffState;
}

namespace matchmaking {

struct VsScreenModel : tools::SceneModel {
    std::shared_ptr<player::StaffState> LocalStudent;
    // May be null, unlike `LocalStudent`.
    std::shared_ptr<player::StaffState> RemoteStudent;
    std::string LocalTrophy;  ///< Asset keys; empty for none.
    std::string RemoteTrophy;
    int LocalTrophyAmount = 0;
    int RemoteTrophyAmount = 0;
};

}  // namespace matchmaking
