#pragma once

#include "tools/scenes/SceneModel.h"

namespace player {
struct StaffData;
}

namespace building {

struct StudentInfoModel : tools::SceneModel {
    StudentInfoModel() = default;
    explicit StudentInfoModel(const player::StaffData* student) : Student(student) {}

    const player::StaffData* Student = nullptr;  ///< One that the player owns.
};

}  // namespace building
