#pragma once

#include <string>

#include "player/wallet/ECurrencyType.h"
#include "shell/popups/GenericPopupSceneModel.h"

namespace shell {

/// Asks to confirm a cost (`BottomPopUp`). `OnAccept` runs only when the player can pay, and does the paying.
struct BotomPopupSceneModel : GenericPopupSceneModel {
    int CurrencyCost = 0;
    player::ECurrencyType Type = player::ECurrencyType::eSoft;
    bool RushMode = false;  ///< Hides the time.
    std::string Time;
    std::string Title;
    std::string Picture;  ///< Of what is bought; none when empty.
    std::string pivot;
};

}  // namespace shell
