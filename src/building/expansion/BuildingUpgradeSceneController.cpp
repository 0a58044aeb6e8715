/*
 * Shows the offer that the model carries and reports the answer through the model's optional
 * callbacks, closing the pop-up after either.
 */
#include "building/expansion/BuildingUpgradeSceneController.h"

#include "building/layout/UpgradeConfiguration.h"
#include "engine/assets/Texts.h"
#include "player/account/PlayerProfile.h"

namespace building {

engine::Routine BuildingUpgradeSceneController::InitializeScene() {
    _title = QString::fromStdString(Model()->Title);
    _cost = QString::fromStdString(engine::FormatNumber(Model()->CurrencyCost));
    _currentUpgradeImg->SetKey(Model()->CurrentUpgrade->UpgradeThumbnail);
    _nextUpgradeImg->SetKey(Model()->NextUpgrade->UpgradeThumbnail);
    // A balance equal to the price is enough. It is compared once, as the pop-up opens.
    _acceptBtn->SetInteractable(player::PlayerProfile::Instance()->SoftCurrency() >= Model()->CurrencyCost);
    emit shown();
    co_return;
}

void BuildingUpgradeSceneController::Accept() {
    if (Model()->OnAccept) Model()->OnAccept();
    // The base class's `Close` is named outright, as this class's own would also run `OnClose` and
    // report a refusal.
    SceneController::Close();
}

void BuildingUpgradeSceneController::Close() {
    if (Model()->OnClose) Model()->OnClose();
    SceneController::Close();
}

}  // namespace building
