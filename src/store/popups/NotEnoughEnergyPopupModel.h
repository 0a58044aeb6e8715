/*
 * Carries the two button actions and the closing rule to the pop-up's controller.
 */
#pragma once

#include <functional>

#include "tools/scenes/SceneModel.h"

namespace store {

struct NotEnoughEnergyPopupModel : tools::SceneModel {
    bool CloseOnAction = true;
    std::function<void()> OnCancel;
    std::function<void()> OnOk;
};

}  // namespace store
