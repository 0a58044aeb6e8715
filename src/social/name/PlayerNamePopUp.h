/*
 * Declares the pop-up that joins an input field to a name handler and moves on through the
 * backend's name update event, not through a return value of the handler.
 */
#pragma once

#include "engine/widgets/InputField.h"
#include "social/name/PlayerNameHandler.h"
#include "social/name/PlayerNamePopUpModel.h"
#include "tools/scenes/SceneController.h"

namespace social {

/// Asks for the player's name. Only an accepted name leads on.
class PlayerNamePopUp : public tools::SceneControllerOf<PlayerNamePopUpModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::InputField* nameField MEMBER _nameField REQUIRED)
    Q_PROPERTY(social::PlayerNameHandler* nameHandler MEMBER _nameHandler REQUIRED)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnExit() override;
    // Left empty, so that going back does nothing here.
    void OnBack() override {}

    Q_INVOKABLE void ValidateAndSendName();

private:
    void OnNameSent();

    engine::InputField* _nameField = nullptr;
    PlayerNameHandler* _nameHandler = nullptr;
};

}  // namespace social
