/*
 * Fills the popup from its model once, when the scene opens, and afterwards reports the player's
 * answer. Accepting and closing each run their own optional callback from the model before the
 * scene closes.
 */
#include "building/expansion/ExpansionPopupSceneController.h"

#include "engine/assets/Texts.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "tools/time/TimeManager.h"

namespace building {

engine::Routine ExpansionPopupSceneController::InitializeScene() {
    _cost = QString::fromStdString(engine::FormatNumber(Model()->Cost));
    _time = QString::fromStdString(tools::TimeManager::GetHumanFormattedTimeSpan(Model()->Time));
    _picture = QString::fromStdString(fmt::format("Dojo.{}.Thumbnail", player::VZProfile::Instance()->CurrentDojo()));
    // A balance equal to the price is enough: at a price of 500, 500 enables the button and 499
    // does not.
    _acceptBtn->SetInteractable(player::PlayerProfile::Instance()->SoftCurrency() >= Model()->Cost);
    emit shown();
    co_return;
}

void ExpansionPopupSceneController::Accept() {
    if (Model()->OnAccept) Model()->OnAccept();
    // The base version is named on purpose: this class's Close() would also run OnClose after an
    // accepted offer.
    SceneController::Close();
}

void ExpansionPopupSceneController::Close() {
    if (Model()->OnClose) Model()->OnClose();
    SceneController::Close();
}

}  // namespace building
