#pragma once

#include "engine/widgets/Label.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace progression {

struct TaskRequirementsPopUpSceneModel : shell::MasterPopupSceneModel {
    std::string RequirementText;
};

/// Tells the player what must be done first. Its scene is opened by name, "TaskRequirementsPopUp".
class TaskRequirementsPopUpSceneController : public tools::SceneControllerOf<TaskRequirementsPopUpSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* requirementText MEMBER _requirementText REQUIRED)

public:
    engine::Routine InitializeScene() override {
        _requirementText->SetText(Model()->RequirementText);
        co_return;
    }

private:
    engine::Label* _requirementText = nullptr;
};

}  // namespace progression
