/*
 * Opens the popups for a currency that runs short and the warning before an energy purchase.
 * DisplayNeedCurrencyPopup picks the path: energy leads to a refill paid in hard currency, the
 * other currencies to a question that can open the store. The caller's callback travels along as a
 * captured copy, because the popups outlive the call that opened them.
 * IsExceedingTheSystemEnergyLimit only tests a pack and logs; showing the warning is left to its
 * caller.
 */
#include "building/layout/BuildingFactory.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "shell/popups/BotomPopupSceneModel.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "store/analytics/GameplayEvents.h"
#include "store/screen/StoreSceneController.h"
#include "store/screen/StoreSceneModel.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace player {
namespace {

void OpenCurrencyStore(Action onClose) {
    // A store that is already open only switches its category, so no second one is stacked on it
    // and no button press is reported.
    if (const auto open = tools::SceneFlowHandler::GetLastSceneOfType<store::StoreSceneController>()) {
        static_cast<store::StoreSceneController*>(open->Controller.data())
            ->DisplayCategory(store::StoreCategories::Currency);
        return;
    }
    store::GameplayEvents::StoreButtonPressed("NeedMoreCurrencyPopUp");
    store::StoreSceneModel model;
    model.openOnCategory = store::StoreCategories::Currency;
    model.OnClose = std::move(onClose);
    tools::OpenPopup(tools::SceneIdentifier::StoreScreen, std::move(model), {.useTransitionOverlay = true});
}

void OfferCurrencyStore(ECurrencyType type, Action onClosed) {
    shell::MasterPopupSceneModel question(
        tools::Text(fmt::format("NotEnoughCurrency.{0}", type)),
        tools::Text(fmt::format("NotEnoughCurrency.{0}.Desc", type)), [onClosed] { OpenCurrencyStore(onClosed); },
        onClosed);
    question.pivot = "Mid";
    tools::OpenPopup(tools::SceneIdentifier::SimpleOptionPopUp, std::move(question), {.queueOnWorking = true});
}

void OfferEnergyRefill(PlayerProfile& account, Action onClosed) {
    const PlayerConfig& config = shell::GameConfig::PlayerConfig();
    const int points = config.CapMaxEnergy - account.Energy();
    // Full energy leaves nothing to sell, and a rate of 0 would divide by zero below. Both run the
    // callback at once without a popup.
    if (points <= 0 || config.EnergyRecoveredPerHour <= 0) return RunIfSet(onClosed);
    // With a cap of 100, 40 energy and 20 recovered per hour, 60 points take 3 hours, and the
    // price is that of rushing 3 hours. The cast keeps fractions: 50 points give 2.5 hours, not 2.
    const auto wait = protocol::TimeSpan::FromHours(points / static_cast<double>(config.EnergyRecoveredPerHour));
    const int cost = building::BuildingFactory::RushCost(wait, ECurrencyType::eHard);

    shell::BotomPopupSceneModel offer;
    offer.Title = tools::Text("NotEnoughCurrency.ReplenishEnergy");
    offer.RushMode = true;
    offer.Type = ECurrencyType::eHard;
    offer.CurrencyCost = cost;
    offer.pivot = "Mid";
    offer.OnClose = onClosed;
    // Cost and points are captured as they were at opening, so the player pays the price shown.
    // The account is held by reference and must outlive the popup and the backend's answer.
    offer.OnAccept = [&account, cost, points, onClosed] {
        // The gems are paid from the backend's balance, which may be lower than the one shown, so the backend hears
        // first of what was earned or spent here. A refused change has then given way to its balances; without an
        // answer the wallet goes on by itself.
        const auto pay = [&account, cost, points, onClosed] {
            if (account.ModifyHardCurrency(-cost)) account.ModifyEnergy(points);
            RunIfSet(onClosed);
        };
        auto* backend = PlayFabManager::Instance();
        backend->StartCoroutine(backend->UpdateCurrencies(pay, [pay](const protocol::PlayFabError&) { pay(); }));
    };
    tools::OpenPopup(tools::SceneIdentifier::BottomPopUp, std::move(offer), {.queueOnWorking = true});
}

}  // namespace

void PlayerProfile::DisplayNeedCurrencyPopup(ECurrencyType currencyType, Action OnDisplayClosed) {
    // Until the last FTUE has been seen no popup opens, and the callback runs at once so that the
    // caller can go on.
    if (!shell::GameConfig::GodBoxConfig().HasSeenLastFTUE()) {
        RunIfSet(OnDisplayClosed);
    } else if (currencyType == ECurrencyType::eEnergy) {
        OfferEnergyRefill(*this, std::move(OnDisplayClosed));
    } else if (currencyType != ECurrencyType::eCount) {
        OfferCurrencyStore(currencyType, std::move(OnDisplayClosed));
    }
}

void PlayerProfile::DisplayWarningPopupOnPurchaseEnergy(Action OnAccept) {
    // Only accepting is given a callback, so whatever depends on the player's consent belongs in
    // OnAccept.
    shell::MasterPopupSceneModel question(tools::Text("Popup.WarningOnPurchaseEnergy.Title"),
                                          tools::Text("Popup.WarningOnPurchaseEnergy.Desc"), std::move(OnAccept));
    question.OkButtonText = tools::Text("Common.Accept");
    question.pivot = "Mid";
    tools::OpenPopup(tools::SceneIdentifier::SimpleOptionPopUp, std::move(question), {.useTransitionOverlay = true});
}

bool PlayerProfile::IsExceedingTheSystemEnergyLimit(const std::string& itemId) const {
    const auto* item = PlayFabManager::Instance()->GetCatalogItem(itemId);
    const std::string code = PlayFabManager::GetBackendCurrencyCode(ECurrencyType::eEnergy);
    // An unknown item, one without a bundle and one without energy cannot exceed the limit. The
    // test also keeps at() below from throwing.
    if (!item || !item->Bundle || !item->Bundle->BundledVirtualCurrencies.contains(code)) return false;

    const std::int64_t amount = item->Bundle->BundledVirtualCurrencies.at(code);
    const float limit = shell::GameConfig::PlayerConfig().MaxEnergyValueAllowedBySystem;
    // Reaching the limit exactly is allowed: with a limit of 500 and 450 held, a pack of 50 gives
    // false and one of 51 gives true.
    if (static_cast<float>(Energy() + amount) <= limit) return false;
    spdlog::info(
        "Energy Warning => Energy key: {}, Pack Energy Amount: {}, Max Limit: {}, Current Energy Amount: {}, "
        "ProjectedEnergyAmount: {}",
        code, amount, limit, Energy(), Energy() + amount);
    return true;
}

}  // namespace player
