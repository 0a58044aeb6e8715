#pragma once

// Kept for a pop-up layout to use; no layout of the game uses it yet.

#include "shell/popups/MasterPopupSceneController.h"

namespace store {

/// The standard message pop-up, for a layout that also pictures the missing currency.
class MissingCurrencyPopUpSceneController : public shell::MasterPopupSceneController {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace store
