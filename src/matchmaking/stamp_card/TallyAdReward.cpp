/*
 * Fills the stamp card from the profile and the store, then leads back to the lobby, directly or
 * by way of a purchase. `DisplayStamps` has to come first: it picks the phase and keeps the
 * fight's result, which `GetBackToLobby` later turns into a won or lost event. A purchase ends in
 * that same method.
 */
#include "matchmaking/stamp_card/TallyAdReward.h"

#include "fight/config/FightingConfig.h"
#include "matchmaking/match/BackToLobby.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"
#include "social/presence/PhotonChatManager.h"
#include "store/catalogue/KnownItems.h"
#include "store/catalogue/PlayFabStoreInfo.h"
#include "store/purchase/IAPManager.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace matchmaking {

using store::known_items::EnergyCoupon;

void TallyAdReward::DisplayStamps(fight::EndScreenType result) {
    auto* profile = player::VZProfile::Instance();
    _result = result;
    _stampSlots = shell::GameConfig::FightingConfig().TallyRewardAmountOfFights;
    _stamps = profile->FightsTowardsReward();
    // Without store info for the coupon the price keeps its former text, which is empty on a new
    // card.
    if (const auto coupon = store::PlayFabStoreInfo::Create(EnergyCoupon)) {
        _couponPrice = QString::fromStdString(coupon->PrintablePrice());
    }

    // The flag is tested before the earned coupon, so a full card plays its last stamp once and
    // from then on opens on the offer, until a purchase clears the flag.
    if (profile->TheLastStampAnimationIsShown()) {
        _phase = Phase::Coupon;
    } else if (profile->HasThePlayerEarnedTheStampsCoupon()) {
        _phase = Phase::LastStamp;
        profile->SetTheLastStampAnimationIsShown(true);
    } else {
        _phase = Phase::Collecting;
    }
    SetActive(true);
    emit changed();
}

void TallyAdReward::ShowCouponState() {
    _phase = Phase::Coupon;
    emit changed();
}

void TallyAdReward::TryPurchase() {
    auto* account = player::PlayerProfile::Instance();
    if (account->IsExceedingTheSystemEnergyLimit(EnergyCoupon)) {
        account->DisplayWarningPopupOnPurchaseEnergy(engine::Guard(this, [this] { PurchaseIAP(); }));
    } else {
        PurchaseIAP();
    }
}

void TallyAdReward::PurchaseIAP() {
    _busy = true;
    emit changed();
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    // The callback holds a `QPointer` instead of `this`: the profile and the overlay need their
    // update even if the card is gone by then.
    store::IAPManager::Instance()->Purchaser()->BuyProductByID(EnergyCoupon, [card = QPointer(this)](bool success) {
        if (success) {
            auto* profile = player::VZProfile::Instance();
            profile->AddStudentPackBought(EnergyCoupon);
            profile->SetFightsTowardsReward(0);
            profile->SetTheLastStampAnimationIsShown(false);
        }
        // Runs after a failed purchase too, or the overlay would stay up.
        tools::TransitionManager::Instance()->DisplayOverlay(false);
        if (card) {
            card->GetBackToLobby();
        }
    });
}

void TallyAdReward::GetBackToLobby() {
    _busy = true;
    emit changed();
    const bool won = _result == fight::EndScreenType::Winner;
    // The closing steps capture nothing, so they don't depend on a card that goes away with its
    // scene.
    tools::CallEvent(won ? tools::GameEvents::OnPostFightWon : tools::GameEvents::OnPostFightLost,
                     tools::GeneralEventParams().Finally([] {
                         tools::TransitionManager::Instance()->CloseLastAdditiveScene();
                         social::PhotonChatManager::Instance()->ChangeUserStatusFromPlayingToOnline();
                         BackToLobby::ToLobby();
                     }));
}

}  // namespace matchmaking
