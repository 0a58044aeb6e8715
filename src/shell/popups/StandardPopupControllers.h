#pragma once

#include "engine/widgets/Label.h"
#include "shell/popups/GenericPopupSceneModel.h"
#include "tools/scenes/SceneController.h"

// Ready-made controllers for pop-ups that need no logic of their own.

namespace shell {

/// Runs one of the model's two actions and closes.
class GenericPopUpSceneController : public tools::SceneControllerOf<GenericPopupSceneModel> {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Cancel();
};

struct DialogPopupSceneModel : tools::SceneModel {
    std::function<void()> OnAccept;
    std::function<void()> OnCancel;
    std::function<void()> OnExit;
    std::string Notice;  ///< An empty text leaves the one that the scene was designed with.
    std::string Title;
};

/// Runs the model's actions and leaves closing to them.
class DialogPopupScene : public tools::SceneControllerOf<DialogPopupSceneModel>,
                         public tools::IFocusableSceneController,
                         public tools::IDialogSceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* notice MEMBER _notice)
    Q_PROPERTY(engine::Label* title MEMBER _title)

public:
    engine::Routine InitializeScene() override;
    void OnExit() override;
    Q_INVOKABLE void OnAccept() override;
    Q_INVOKABLE void OnCancel() override;

private:
    engine::Label* _notice = nullptr;
    engine::Label* _title = nullptr;
};

/// A title header whose back key closes whichever pop-up is on top.
class TopTitleScene : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBack() override;
};

class PauseScreenPopUpSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Leaves for the current dojo's building.
    Q_INVOKABLE void ExitScene();
    Q_INVOKABLE void OnClose() { Close(); }
};

}  // namespace shell
