/*
 * Supplies the default scene behaviour: nothing to initialise, and a back key that, while enabled,
 * closes the scene by its runtime class.
 */
#include "tools/scenes/SceneController.h"

#include "tools/scenes/TransitionManager.h"

namespace tools {

engine::Routine SceneController::InitializeScene() {
    co_return;
}

void SceneController::OnBack() {
    if (TransitionManager::EnableBackButton()) {
        Close();
    }
}

void SceneController::Close() {
    TransitionManager::Instance()->CloseLastSceneWithController(typeid(*this));
}

}  // namespace tools
