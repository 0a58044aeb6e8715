/*
 * Prices a wait in hard currency, offers to skip it in the bottom pop-up, and takes the payment.
 * Offering and paying are separate steps: accepting only runs the caller's callback, which has to
 * call `PayForRush` itself.
 */
#include "building/layout/Rush.h"

#include "building/layout/BuildingFactory.h"
#include "player/account/PlayerProfile.h"
#include "shell/popups/BotomPopupSceneModel.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimeManager.h"

namespace building {

void OfferRush(std::string title, protocol::TimeSpan timeLeft, std::function<void()> onAccept) {
    shell::BotomPopupSceneModel offer;
    offer.Title = std::move(title);
    offer.RushMode = true;
    offer.Type = player::ECurrencyType::eHard;
    offer.CurrencyCost = BuildingFactory::RushCost(timeLeft, offer.Type);
    offer.Time = tools::TimeManager::GetHumanFormattedTimeSpan(timeLeft);
    offer.OnAccept = std::move(onAccept);
    tools::OpenPopup(tools::SceneIdentifier::BottomPopUp, std::move(offer));
}

bool PayForRush(protocol::TimeSpan timeLeft, store::EHardProductPurchasable kind) {
    // Worked out afresh from the time passed in, not taken from the price on the pop-up.
    const int cost = BuildingFactory::RushCost(timeLeft, player::ECurrencyType::eHard);
    return player::PlayerProfile::Instance()->ModifyHardCurrency(-cost, true, store::EHardSources::eNone, kind);
}

void WithdrawOffer() {
    auto* scenes = tools::TransitionManager::Instance();
    // When another scene is on top, nothing is closed.
    if (scenes->IsLastScene(tools::SceneIdentifier::BottomPopUp)) scenes->CloseLastAdditiveScene();
}

}  // namespace building
