/*
 * Carries a student's state and ready-made display name to the level-up screen.
 */
#pragma once

#include <memory>
#include <string>

#include "tools/scenes/SceneModel.h"

namespace player {
struct StaffState;
}

namespace building {

struct StudentLevelUpModel : tools::SceneModel {
    StudentLevelUpModel() = default;
    StudentLevelUpModel(std::shared_ptr<player::StaffState> student, std::string name)
        : Student(std::move(student)), staffName(std::move(name)) {}

    // Shared, not copied, so levelling up changes the student itself. The screen dereferences it
    // unchecked.
    std::shared_ptr<player::StaffState> Student;
    std::string staffName;
};

}  // namespace building
