/*
 * Implements simple pop-ups that mostly forward a button to a function in their model. They differ
 * in who closes: the generic one closes itself after either answer, the dialog does not call
 * Close, and the title header closes the last additive scene.
 */
#include "shell/popups/StandardPopupControllers.h"

#include "building/scene/BuildingSceneModel.h"
#include "player/progress/VZProfile.h"
#include "tools/scenes/TransitionManager.h"

namespace shell {
namespace {

// Does nothing without a model or with an empty function, so callers need no checks.
template <class Model>
void RunAction(const Model* model, std::function<void()> Model::*action) {
    if (model && model->*action) {
        (model->*action)();
    }
}

}  // namespace

void GenericPopUpSceneController::Accept() {
    RunAction(Model(), &GenericPopupSceneModel::OnAccept);
    Close();
}

void GenericPopUpSceneController::Cancel() {
    RunAction(Model(), &GenericPopupSceneModel::OnClose);
    Close();
}

engine::Routine DialogPopupScene::InitializeScene() {
    // The model, the label and the text can each be missing.
    if (Model() && _notice && !Model()->Notice.empty()) {
        _notice->SetText(Model()->Notice);
    }
    if (Model() && _title && !Model()->Title.empty()) {
        _title->SetText(Model()->Title);
    }
    co_return;
}

void DialogPopupScene::OnExit() {
    RunAction(Model(), &DialogPopupSceneModel::OnExit);
}

void DialogPopupScene::OnAccept() {
    RunAction(Model(), &DialogPopupSceneModel::OnAccept);
}

void DialogPopupScene::OnCancel() {
    RunAction(Model(), &DialogPopupSceneModel::OnCancel);
}

void TopTitleScene::OnBack() {
    tools::TransitionManager::Instance()->CloseLastAdditiveScene();
}

void PauseScreenPopUpSceneController::ExitScene() {
    // Closes itself before asking for the building scene, which opens for the dojo that the
    // profile names at this moment.
    Close();
    tools::OpenMainScene(tools::SceneIdentifier::BuildingScene,
                         building::BuildingSceneModel(player::VZProfile::Instance()->CurrentDojo()));
}

}  // namespace shell
