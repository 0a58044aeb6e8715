/*
 * Decides whether the starter pack screen opens, fills it with the pack's price and contents, and
 * handles purchase, refusal and closing. One screen serves two stages, the sale and the choice of
 * a student, and a flag carried by the model picks between them. InitializeScene prepares the
 * data, PostInitialization then starts the countdown, and leaving the sale stage hands over to the
 * next pop-up in line.
 */
#include "store/starter_pack/StarterPackSceneController.h"

#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/calendar/DailyRewardManager.h"
#include "store/catalogue/KnownItems.h"
#include "store/catalogue/PlayFabStoreInfo.h"
#include "store/purchase/IAPManager.h"
#include "store/rate_us/RateUsManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimerLabel.h"

namespace store {

bool StarterPackSceneController::CheckForStarterPack(bool fromHomeScreen) {
    const auto* account = player::PlayerProfile::Instance();
    const bool offerIsDue = !fromHomeScreen && account->DisplayStarterPackAtLaunch();
    const bool choiceIsPending =
        account->StarterBought() && !player::VZProfile::Instance()->StarterPackStudentSelected();
    if (!offerIsDue && !choiceIsPending) {
        return false;
    }
    StarterPackSceneModel model;
    // A due offer wins over a pending choice: if both hold, the flag is false and the sale stage
    // opens.
    model.SkipToStudentSelection = !offerIsDue;
    tools::OpenPopup(tools::SceneIdentifier::StarterPackScreen, std::move(model), {.queueOnWorking = true});
    return true;
}

void StarterPackSceneController::DisplaySeasonPassOrRateUs() {
    // The rating prompt gets its turn only when the season pass call returns false.
    if (!progression::DailyRewardManager::Instance()->TryToDisplaySeasonPass()) {
        RateUsManager::CheckForRateUsPopUp();
    }
}

engine::Routine StarterPackSceneController::InitializeScene() {
    auto* account = player::PlayerProfile::Instance();
    _choosingStudent = Model()->SkipToStudentSelection;
    if (const auto pack = PlayFabStoreInfo::Create(known_items::StarterPack)) {
        // This must come before PostInitialization, which reads the limit date for the countdown.
        // A value that gives no time span leaves the account's limit as it was.
        if (const auto window = protocol::TimeSpan::Parse(pack->CustomValue("days"))) {
            account->SetStarterPackLimit(*window);
        }
        Describe(*pack);
        // Reached only when the pack was found; otherwise this stays false and the prices stay
        // empty.
        _onSale = !account->StarterBought();
    }
    tools::TransitionManager::Instance()->DisplayOverlay(false);
    account->OnStarterPackOpened();
    emit changed();
    co_await engine::NextFrame();
}

// Only now can the screen be closed. The choice of student has been paid for, so the offer's end does not touch it.
void StarterPackSceneController::PostInitialization() {
    if (!_choosingStudent) {
        _timeLeftLbl->Init(player::PlayerProfile::Instance()->StarterPackLimitDate(), true, [this] { Close(); });
    }
}

// Appends to the student and currency lists without clearing them, so it must run only once per
// screen. A pack without a bundle leaves the currencies empty.
void StarterPackSceneController::Describe(const PlayFabStoreInfo& pack) {
    _price = QString::fromStdString(pack.PrintablePrice());
    _previousPrice = QString::fromStdString(pack.PrintablePreviousPrice());
    for (const std::string& id : pack.StarterStudents()) {
        _students << QString::fromStdString(id);
    }
    if (const auto& bundle = pack.Item().Bundle) {
        for (const auto& [code, amount] : bundle->BundledVirtualCurrencies) {
            _currencies << QVariantMap{{"code", QString::fromStdString(code)}, {"amount", amount}};
        }
    }
}

void StarterPackSceneController::BuyPack() {
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    IAPManager::Instance()->Purchaser()->BuyProductByID(
        known_items::StarterPack, [screen = QPointer(this)](bool bought) {
            if (!bought) {
                tools::TransitionManager::Instance()->DisplayOverlay(false);
                return;
            }
            player::VZProfile::Instance()->SetStarterPackStudentSelected(true);  // The bundle holds the students.
            if (screen) {
                screen->Close();
            }
        });
}

void StarterPackSceneController::NotShowAgain() {
    player::PlayerProfile::Instance()->OptOutStarterPack();
    Close();
}

void StarterPackSceneController::OnExit() {
    // After the student stage, StarterPackStudentSelector passes the same follow-up to
    // DisplayReward, so running it here as well could show it twice.
    if (!_choosingStudent) {
        DisplaySeasonPassOrRateUs();
    }
}

}  // namespace store
