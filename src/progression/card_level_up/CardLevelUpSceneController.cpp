/*
 * Fills the level-up screen from the model's card and carries out the purchase. Opening sets the
 * name and both card faces, then waits out the scene transition before offering coins. A changed
 * balance and the purchase itself both end in the button check, whose signal refreshes the bound
 * values.
 */
#include "progression/card_level_up/CardLevelUpSceneController.h"

#include "player/account/PlayerProfile.h"
#include "shell/audio/AudioManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace progression {

engine::Routine CardLevelUpSceneController::InitializeScene() {
    _cardName = QString::fromStdString(
        tools::Text((Card().CardData().IsWildCard() ? "WildCard." : "FightMove.") + Card().cardID));
    ConfigureLevel();
    StartCoroutine(OfferMissingCoins());
    co_return;
}

engine::Routine CardLevelUpSceneController::OfferMissingCoins() {
    co_await engine::While(tools::TransitionManager::IsWorking);
    // Goes on only when an upgrade exists but the button is off, as with 50 coins against a cost
    // of 80.
    if (_canLevelUp || !Card().CanUpgrade()) co_return;

    player::PlayerProfile& account = *player::PlayerProfile::Instance();
    // Subscribed before the popup opens, so that coins gained through it can turn the button on.
    account.OnCurrencyModified.Subscribe(this, [this](player::ECurrencyType, int, int) { CheckForLevelUpButton(); });
    account.DisplayNeedCurrencyPopup(player::ECurrencyType::eSoft);
}

void CardLevelUpSceneController::ConfigureLevel() {
    const fight::CompleteCardState& card = Card();
    _naturalLevel = card.NaturalLevel();
    _maxLevel = card.IsInMaxLevel();
    const player::StaffState* student = Model()->student.get();
    _currentLevel->Setup(card.CardData(), player::CardState(card.cardID, card.cardClass, card.level), {}, student);
    // At the top level no next upgrade is read; the next face and the cost stay as they were.
    if (!_maxLevel) {
        _nextLevel->Setup(card.CardData(), player::CardState(card.cardID, card.cardClass, card.level + 1), {}, student);
        _costValue = card.NextUpgrade()->SCtoReachThisLevel;
    }
    CheckForLevelUpButton();
}

void CardLevelUpSceneController::CheckForLevelUpButton() {
    _canLevelUp =
        !_levelledUp && Card().CanUpgrade() && player::PlayerProfile::Instance()->SoftCurrency() >= _costValue;
    emit changed();
}

void CardLevelUpSceneController::LevelUp() {
    if (_levelledUp || !Card().LevelUp()) return;
    // Set before ConfigureLevel, whose button check then keeps the button off. A card sold from 3
    // to 4 now shows 4, with 5 beside it that this opening does not sell.
    _levelledUp = true;
    ConfigureLevel();
    shell::PlaySFX(shell::AudioID::sRewardOpen);
    _levelUpAnimator->SetTrigger("LevelUp");
}

}  // namespace progression
