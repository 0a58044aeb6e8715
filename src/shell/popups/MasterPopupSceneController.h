/*
 * Declares a message pop-up that can serve different layouts, since its labels and container are
 * all optional. The two answers are virtual and share one private helper.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace shell {

/// The message pop-up behind every notice and question. Each label may be absent.
class MasterPopupSceneController : public tools::SceneControllerOf<MasterPopupSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* titleLabel MEMBER _titleLabel)
    Q_PROPERTY(engine::Label* descriptionLabel MEMBER _descriptionLabel)
    Q_PROPERTY(engine::Label* okButtonLabel MEMBER _okButtonLabel)
    Q_PROPERTY(engine::Label* cancelButtonLabel MEMBER _cancelButtonLabel)
    /// What the model's pivot moves.
    Q_PROPERTY(QQuickItem* container MEMBER _container)

public:
    engine::Routine InitializeScene() override;
    // Goes through the virtual OnClose, so a subclass that overrides it handles the back key too.
    void OnBack() override { OnClose(); }

    Q_INVOKABLE virtual void OnClose();
    Q_INVOKABLE virtual void OnAccept();

private:
    // Takes a pointer to the model's member, so the null checks and the closing rule exist once
    // for both answers.
    void Answer(std::function<void()> MasterPopupSceneModel::*action);

    engine::Label* _titleLabel = nullptr;
    engine::Label* _descriptionLabel = nullptr;
    engine::Label* _okButtonLabel = nullptr;
    engine::Label* _cancelButtonLabel = nullptr;
    QQuickItem* _container = nullptr;
};

}  // namespace shell
