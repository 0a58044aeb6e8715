/*
 * Copies the model's texts into whichever labels the scene has, places the panel, and runs the
 * chosen answer before closing.
 */
#include "shell/popups/MasterPopupSceneController.h"

#include "shell/popups/Pivot.h"

namespace shell {

engine::Routine MasterPopupSceneController::InitializeScene() {
    // Without a model the labels and the panel are left as they are.
    if (!Model()) {
        co_return;
    }
    const auto fill = [](engine::Label* label, const std::string& text) {
        if (label) {
            label->SetText(text);
        }
    };
    fill(_titleLabel, Model()->TitleText);
    fill(_descriptionLabel, Model()->DescriptionText);
    fill(_okButtonLabel, Model()->OkButtonText);
    fill(_cancelButtonLabel, Model()->CancelButtonText);
    Pivot::Place(_container, this, Model()->pivot);
}

void MasterPopupSceneController::OnAccept() {
    Answer(&MasterPopupSceneModel::OnAccept);
}

void MasterPopupSceneController::OnClose() {
    Answer(&MasterPopupSceneModel::OnClose);
}

void MasterPopupSceneController::Answer(std::function<void()> MasterPopupSceneModel::*action) {
    if (Model() && Model()->*action) {
        (Model()->*action)();
    }
    // With no model the pop-up still closes; with CloseOnAction false it stays open after the
    // action.
    if (!Model() || Model()->CloseOnAction) {
        Close();
    }
}

}  // namespace shell
