/*
 * Carries the opener's callbacks for the popup's two answers to the controller that runs them.
 */
#pragma once

#include <functional>

#include "tools/scenes/SceneModel.h"

namespace store {

struct AdRewardMultiplierPopupModel : tools::SceneModel {
    bool CloseOnAction = true;
    std::function<void()> OnSkip;
    std::function<void()> OnPlay;
};

}  // namespace store
