/*
 * Gives QML small components that pass scene requests to TransitionManager, link a button to a
 * controller's exit, or quit the game.
 */
#include "tools/scenes/SceneLoader.h"

#include "engine/core/Runtime.h"
#include "engine/input/Touches.h"
#include "engine/widgets/Button.h"
#include "tools/scenes/TransitionManager.h"

namespace tools {

void SceneLoader::LoadScene() {
    TransitionManager::Instance()->LoasSceneByName(
        _sceneToLoad.toStdString(), {}, _loadSceneMode == Single ? LoadSceneMode::Single : LoadSceneMode::Additive,
        {.useTransitionOverlay = _useTransitionOverlay, .queueOnWorking = _queueOnWorking});
}

void CloseAdditiveScene::CloseLastAdditiveScene() {
    TransitionManager::Instance()->CloseLastAdditiveScene();
}

void TriggerSceneExit::Awake() {
    auto* controller = qobject_cast<SceneController*>(_sceneController);
    // Without both an enclosing button and a SceneController in the property, nothing is
    // subscribed. The click calls OnExit; the subscription itself closes nothing.
    if (auto* button = engine::FindInParents<engine::Button>(this); button && controller) {
        button->onClick.Subscribe(controller, &SceneController::OnExit);
    }
}

void QuitOnEscapeOrBack::Update() {
    if (engine::Touches::BackPressed()) {
        engine::Quit();
    }
}

}  // namespace tools
