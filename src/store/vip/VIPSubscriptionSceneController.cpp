/*
 * Fills the VIP subscription screen from the catalogue and the player's profile, sells the
 * subscription and leads on to the season pass. The displayed values are worked out as the screen
 * opens and announced by one signal. After a purchase the callback changes the membership flags
 * itself, signals again and moves on.
 */
#include "store/vip/VIPSubscriptionSceneController.h"

#include "player/progress/VZProfile.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/season_pass/SeasonPassSceneController.h"
#include "store/catalogue/KnownItems.h"
#include "store/catalogue/PlayFabStoreInfo.h"
#include "store/purchase/IAPManager.h"
#include "store/vip/SeasonOnSale.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace store {

void VIPSubscriptionSceneController::GoToSubscription() {
    tools::OpenPopup(tools::SceneIdentifier::VIPSubscriptionScreen, {}, {.useTransitionOverlay = true});
}

engine::Routine VIPSubscriptionSceneController::InitializeScene() {
    _member = player::VZProfile::Instance()->IsVipMember();
    if (const auto subscription = PlayFabStoreInfo::Create(known_items::Subscription)) {
        // Without a catalogue entry nothing is on sale and the price and image stay empty, though
        // membership has already been read.
        _onSale = !_member;
        _price = QString::fromStdString(subscription->PrintablePrice());
        _seasonPassImage = QString::fromStdString(subscription->CustomValue("seasonPassImage"));
    }
    _description =
        QString::fromStdString(tools::DialogueManager::GetDialogueWithSpecialSymbols("VIP.Info.Description"));
    _seasonRunning = SeasonOnSale() != nullptr;
    emit changed();
    co_return;
}

void VIPSubscriptionSceneController::BuyVIP() {
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    IAPManager::Instance()->Purchaser()->BuyProductByID(
        known_items::Subscription, [screen = QPointer(this)](bool bought) {
            if (!bought) {
                tools::TransitionManager::Instance()->DisplayOverlay(false);
            } else if (screen) {
                screen->_onSale = false;
                screen->_member = true;  // Paid for, and granted next.
                emit screen->changed();
                screen->DisplaySeasonPass();
            }
        });
}

void VIPSubscriptionSceneController::DisplaySeasonPass() {
    // With a season pass screen already open, closing this one is enough, and a second season pass
    // is not opened on top.
    if (tools::SceneFlowHandler::GetLastSceneOfType<progression::SeasonPassSceneController>()) {
        Close();
    } else {
        progression::DailyRewardManager::Instance()->TryToDisplaySeasonPass(true);
    }
}

}  // namespace store
