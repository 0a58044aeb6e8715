#pragma once

#include <functional>

#include "tools/scenes/SceneModel.h"

namespace shell {

/// The base of pop-up models with two answers.
struct GenericPopupSceneModel : tools::SceneModel {
    std::function<void()> OnAccept;
    std::function<void()> OnClose;
};

}  // namespace shell
