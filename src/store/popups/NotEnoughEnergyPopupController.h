#pragma once

#include "store/popups/NotEnoughEnergyPopupModel.h"
#include "store/popups/TwoChoicePopupController.h"

namespace store {

/// Tells that a fight costs more energy than the player has.
class NotEnoughEnergyPopupController : public TwoChoicePopupController<NotEnoughEnergyPopupModel> {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnOkButtonClicked() { Answer(Model()->OnOk); }
    Q_INVOKABLE void OnCancelButtonClicked() { Answer(Model()->OnCancel); }
};

}  // namespace store
