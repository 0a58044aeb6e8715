/*
 * Carries the student to the skins pop-up, which dereferences the pointer unchecked, so a
 * default-built model needs StudentData set first.
 */
#pragma once

#include "tools/scenes/SceneModel.h"

namespace player {
struct StaffData;
}

namespace building {

struct StudentSkinsSceneModel : tools::SceneModel {
    StudentSkinsSceneModel() = default;
    explicit StudentSkinsSceneModel(const player::StaffData* student) : StudentData(student) {}

    const player::StaffData* StudentData = nullptr;  ///< One that the player owns.
};

}  // namespace building
