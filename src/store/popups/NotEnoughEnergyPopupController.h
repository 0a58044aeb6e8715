#pragma once

#include "store/popups/NotEnoughEnergyPopupModel.h"
#include "tools/scenes/SceneController.h"

namespace store {

/// Tells that a fight costs more energy than the player has.
class NotEnoughEnergyPopupController : public tools::SceneControllerOf<NotEnoughEnergyPopupModel> {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnOkButtonClicked() { Answer(Model()->OnOk); }
    Q_INVOKABLE void OnCancelButtonClicked() { Answer(Model()->OnCancel); }

private:
    void Answer(const std::function<void()>& action) {
        if (action) {
            action();
        }
        if (Model()->CloseOnAction) {
            Close();
        }
    }
};

}  // namespace store
