/*
 * Fills the pop-up from its model, compares the cost with the player's balance and then shows it.
 * Accept either runs OnAccept or hides the pop-up and opens the need-currency one, whose callback
 * repeats the check. Both answers end in Answer, which closes the scene.
 */
#include "shell/popups/BotomPopupSceneController.h"

#include "engine/assets/Texts.h"
#include "player/account/PlayerProfile.h"
#include "shell/icons/UICurrencyIconsBundle.h"
#include "shell/popups/Pivot.h"
#include "tools/scenes/TransitionManager.h"

namespace shell {

engine::Routine BotomPopupSceneController::InitializeScene() {
    _titleLabel->SetText(Model()->Title);
    _picture = QString::fromStdString(Model()->Picture);
    emit pictureChanged();
    _timeLabel->SetText(Model()->Time);
    _timeArea->setVisible(!Model()->RushMode);
    _currencyCostLabel->SetText(engine::FormatNumber(Model()->CurrencyCost));
    _currencyIcon->SetKey(UICurrencyIconsBundle()[Model()->Type].iconRef);
    CheckForEnoughCurrency();
    Pivot::Place(_container, this, Model()->pivot);
    co_return;
}

void BotomPopupSceneController::CheckForEnoughCurrency() {
    if (Model()->Type != player::ECurrencyType::eCount) {
        // Exactly the cost is enough: a cost of 50 passes with a balance of 50 and fails with 49.
        _hasEnoughCurrency =
            player::PlayerProfile::Instance()->GetCurrencyByType(Model()->Type) >= Model()->CurrencyCost;
        emit currencyChecked();
    }
    // Also undoes the hiding done in Accept when the check is repeated.
    SetActive(true);
}

void BotomPopupSceneController::Accept() {
    if (_hasEnoughCurrency) {
        Answer(Model()->OnAccept);
        return;
    }
    SetActive(false);
    // The callback only checks again; the player must still press Accept once more to buy.
    player::PlayerProfile::Instance()->DisplayNeedCurrencyPopup(
        Model()->Type, engine::Guard(this, [this] { CheckForEnoughCurrency(); }));
}

void BotomPopupSceneController::Cancel() {
    Answer(Model()->OnClose);
}

void BotomPopupSceneController::Answer(const std::function<void()>& action) {
    // Runs before the scene closes, since action refers to a function held by the model.
    if (action) {
        action();
    }
    tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::BottomPopUp);
}

}  // namespace shell
