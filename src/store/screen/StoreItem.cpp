/*
 * Fills a store tile from an item's info and carries a purchase from the first tap to its outcome.
 * Init copies texts, prices and state into the properties the layout shows. OnPressBuy asks for
 * confirmation, and OnPressConfirm leads to a screen of the item's own, a real-money purchase or a
 * payment in game currency. Outcomes come back through the info's OnPurchaseComplete event, which
 * the tile subscribes to in Init.
 */
#include "store/screen/StoreItem.h"

#include "engine/assets/Texts.h"
#include "engine/core/Objects.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "progression/calendar/DailyRewardManager.h"
#include "store/purchase/IAPManager.h"
#include "store/screen/Discount.h"
#include "store/starter_pack/StarterPackSceneModel.h"
#include "store/vip/SeasonOnSale.h"
#include "store/vip/VIPSubscriptionSceneController.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimerLabel.h"

namespace store {
namespace {

void SetBusy(bool busy) {
    tools::TransitionManager::Instance()->DisplayOverlay(busy);
}

}  // namespace

void StoreItem::Init(std::shared_ptr<StoreItemInfoBase> info, std::function<void(StoreItem*)> selected,
                     std::function<void()> expired) {
    _myInfo = std::move(info);
    _onSelected = std::move(selected);
    _myInfo->OnPurchaseComplete.Subscribe(this, &StoreItem::OnPurchaseComplete);

    _itemID = QString::fromStdString(_myInfo->BackendItemID());
    _name = QString::fromStdString(tools::Text(_myInfo->NameLocKey()));
    _description =
        QString::fromStdString(tools::DialogueManager::GetDialogueWithSpecialSymbols(_myInfo->NameLocKey() + ".Desc"));
    _image = QString::fromStdString(_myInfo->ImageAddress());
    _students.clear();
    for (const std::string& student : _myInfo->StarterStudents()) {
        _students << QString::fromStdString(player::StaffConfiguration::formatLargeSkinAddress(student, {}));
    }
    const auto amount = _myInfo->CurrencyAmount();
    // An amount of 500 shows as "×500"; an item without an amount shows nothing.
    _contents = amount ? QString::fromStdString("×" + engine::FormatNumber(*amount)) : QString();
    _locked =
        _myInfo->IsDailyItem() && player::VZProfile::Instance()->IsDailyStoreItemBlocked(_myInfo->BackendItemID());
    _confirming = false;
    // Goes first, because the season pass and the VIP membership below replace the price it sets.
    ShowPrices();
    if (_myInfo->IsSeasonPass()) {
        ShowSeason();
    }
    if (_myInfo->IsSubscription() && player::VZProfile::Instance()->IsVipMember()) {
        _price = QString::fromStdString(tools::Text("Common.Open"));  // A member has nothing more to pay.
    }

    // The minimum date marks an offer without an end, which needs no countdown.
    _expires = _myInfo->ItemExpireDate() != protocol::DateTime::MinValue();
    emit changed();
    if (_expires) {
        // At its very last moment an offer is still current and its countdown is over: `expired` waits a frame.
        _timeLeftLbl->Init(_myInfo->ItemExpireDate(), true, [this, expired] {
            engine::Post(
                this, expired ? expired : [this] { SetActive(false); });
        });
    }
}

void StoreItem::ShowPrices() {
    _price = QString::fromStdString(_myInfo->PrintablePrice());
    // An item without a price, or with eCount for its currency, gets no icon.
    const bool hasIcon = _myInfo->Price() != 0 && _myInfo->Currency() != player::ECurrencyType::eCount;
    _currencyIcon = hasIcon ? QString::fromStdString("Currency." + _myInfo->BackendCurrencyID()) : QString();
    _previousPrice = QString::fromStdString(_myInfo->PrintablePreviousPrice());

    std::string banner = _myInfo->IsFeatured() ? tools::Text("SpecialOffer.Sale") : "";
    // Text that is empty or not a number converts to 0, which skips the discount and keeps the
    // division by the previous price valid. A price of 15 against 20 before gives 25, and this
    // banner replaces the sale one.
    if (const double previous = QString::fromStdString(_myInfo->PreviousPrice()).toDouble(); previous != 0) {
        banner = tools::Text("SpecialOffer.Discount", DiscountPercent(_myInfo->Price(), previous));
    }
    _banner = QString::fromStdString(banner);
}

void StoreItem::ShowSeason() {
    _specialBorder = true;
    // Without a season on sale the picture from the item's info stays.
    if (const auto* season = SeasonOnSale()) {
        _image = QString::fromStdString(season->id + ".store");
    }
    if (player::VZProfile::Instance()->LastSeasonPassBought()) {
        SetPriceLabelText(tools::Text("Common.Open"));
    }
}

void StoreItem::SetPriceLabelText(const std::string& text) {
    _price = QString::fromStdString(text);
    emit changed();
}

void StoreItem::OnEnable() {
    // A tile that becomes active again shows its face and its first button. OnPressCancel sends
    // the change signal for both.
    _showingInfo = false;
    OnPressCancel();
}

void StoreItem::ToggleInfo(bool shown) {
    _showingInfo = shown;
    emit changed();
}

void StoreItem::OnPressBuy() {
    if (_locked) {
        return;
    }
    _confirming = true;
    emit changed();
    // Lets the store screen reset the other tiles, so that only one is waiting for confirmation.
    _onSelected(this);
}

void StoreItem::OnPressCancel() {
    _confirming = false;
    emit changed();
}

void StoreItem::OnPressConfirm() {
    if (_locked) {
        return;
    }
    auto* account = player::PlayerProfile::Instance();
    if (account->IsExceedingTheSystemEnergyLimit(_myInfo->BackendItemID())) {
        // The warning is answered later, when the tile may be gone; the guard covers that.
        account->DisplayWarningPopupOnPurchaseEnergy(engine::Guard(this, [this] { ConfirmProcess(); }));
    } else {
        ConfirmProcess();
    }
}

void StoreItem::ConfirmProcess() {
    // The tile returns to its first button before anything opens, whichever way the purchase goes.
    OnPressCancel();
    // The order matters: a subscription can be a real-money item as well, so the items with a
    // screen of their own are tested before IsIAP.
    if (_myInfo->IsStarterPack()) {
        // Asked again here, since the pack may have run out while the tile was on screen.
        if (player::PlayerProfile::Instance()->IsStarterPackAvailable()) {
            tools::OpenPopup(tools::SceneIdentifier::StarterPackScreen, StarterPackSceneModel(),
                             {.useTransitionOverlay = true});
        }
    } else if (_myInfo->IsSeasonPass()) {
        progression::DailyRewardManager::Instance()->TryToDisplaySeasonPass(true);
    } else if (_myInfo->IsSubscription()) {
        VIPSubscriptionSceneController::GoToSubscription();
    } else if (_myInfo->IsIAP()) {
        SetBusy(true);
        // The action holds the info and not the tile, so the info lives until the outcome is in
        // and can pass it to its subscribers.
        IAPManager::Instance()->Purchaser()->BuyProductByID(
            _myInfo->BackendItemID(), [info = _myInfo](bool success) { info->OnPurchaseComplete(success); });
    } else {
        PayWithCurrency();
    }
}

void StoreItem::PayWithCurrency() {
    auto* account = player::PlayerProfile::Instance();
    // Compares correctly even if the two types differ in sign. A balance of 100 is enough for a
    // price of 100.
    if (std::cmp_less(account->GetCurrencyByType(_myInfo->Currency()), _myInfo->Price())) {
        account->DisplayNeedCurrencyPopup(_myInfo->Currency());
        return;
    }
    SetBusy(true);
    _myInfo->Purchase();
}

// After a success the overlay stays until the grant's reward screen takes it away, and a tile that was turned over to
// its description shows its face again.
void StoreItem::OnPurchaseComplete(bool success) {
    // A failure takes the overlay away; a success puts it up again, after the purchaser has
    // released its own hold.
    SetBusy(success);
    if (success && _showingInfo) ToggleInfo(false);
    if (success && _myInfo->IsDailyItem()) {
        // The profile keeps the lock for the next Init, and `_locked` applies it to this tile at
        // once.
        player::VZProfile::Instance()->OnDailyStoreItemBought(_myInfo->BackendItemID());
        _locked = true;
        emit changed();
    }
}

}  // namespace store
