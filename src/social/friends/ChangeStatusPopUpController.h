#pragma once

#include <functional>

#include "tools/scenes/SceneController.h"

namespace social {

/// Each action may be empty.
struct ChangeStatusPopUpSceneModel : tools::SceneModel {
    std::function<void()> OnGreenButtonClickedEvent;
    std::function<void()> OnRedButtonClickedEvent;
    std::function<void()> OnCloseButtonClickedEvent;  ///< Runs first, for all three buttons.
};

/// Offers "available" and "busy". It knows nothing of presence: it closes, and runs the action it was given.
class ChangeStatusPopUpController : public tools::SceneControllerOf<ChangeStatusPopUpSceneModel> {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnAvailableButtonClicked();
    Q_INVOKABLE void OnBusyButtonClicked();
    Q_INVOKABLE void CloseChangeStatusPopUpScene();
};

}  // namespace social
