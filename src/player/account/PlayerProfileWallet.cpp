/*
 * Changes the player's currency balances and keeps the saved wallet, the events and the push
 * record in step with them. A spend or gain passes CanAfford, then ApplyCurrencyChange, which
 * alters the wallet, saves it and raises the events. Energy also grows with time, through the loop
 * in InitEnergy and through credits for time spent away, and both end in ModifyEnergy.
 * CurrencySync begins and settles pushes here and hands the backend's balances to
 * SetCurrencyFromBackend, which writes them as absolute values.
 */
#include <algorithm>
#include <limits>

#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "player/save/SaveDataManager.h"
#include "shell/config/GameConfig.h"
#include "store/analytics/MonetizationEvents.h"
#include "tools/events/EventParams.h"
#include "tools/events/EventsManager.h"
#include "tools/time/TimeManager.h"

namespace player {

// `amount` is signed, negative for a spend. With a balance of 50, -30 passes because -30 >= -50,
// while -60 fails. A refusal also opens the popup, so this is no silent query.
bool PlayerProfile::CanAfford(ECurrencyType type, int amount) {
    if (amount >= -GetCurrencyByType(type)) return true;
    DisplayNeedCurrencyPopup(type);
    return false;
}

// Expects an amount that CanAfford has let through. The events report the change that the wallet
// returns, which need not be the amount asked for.
void PlayerProfile::ApplyCurrencyChange(ECurrencyType type, int amount) {
    const int before = GetCurrencyByType(type);
    const int change = _playerWallet.ModifyCurrency(type, amount);
    PartialSave("_playerWallet");
    // A change of nothing counts as a spend.
    tools::CallEvent(change > 0 ? tools::GameEvents::OnCurrencyMade : tools::GameEvents::OnCurrencySpent,
                     tools::CurrencyEventParams(type, std::abs(change)));
    OnCurrencyModified.Raise(type, before, GetCurrencyByType(type));
}

bool PlayerProfile::ModifySoftCurrency(int amount, bool, store::ESoftSources source,
                                       store::ESoftProductPurchasable spend) {
    if (!CanAfford(ECurrencyType::eSoft, amount)) return false;
    if (amount >= 0) {
        store::MonetizationEvents::SoftCurrencyEarntEvent(source, amount);
    } else {
        // Analytics gets the spend with its minus sign, unlike OnCurrencySpent, which gets the
        // magnitude.
        store::MonetizationEvents::SoftCurrencyProductPurchasedEvent(spend, amount);
    }
    ApplyCurrencyChange(ECurrencyType::eSoft, amount);
    return true;
}

bool PlayerProfile::ModifyHardCurrency(int amount, bool, store::EHardSources source,
                                       store::EHardProductPurchasable spend) {
    if (!CanAfford(ECurrencyType::eHard, amount)) return false;
    if (amount >= 0) {
        store::MonetizationEvents::HardCurrencyEarntEvent(source, amount);
    } else {
        store::MonetizationEvents::HardCurrencyProductPurchasedEvent(spend, amount);
    }
    ApplyCurrencyChange(ECurrencyType::eHard, amount);
    return true;
}

bool PlayerProfile::ModifyEnergy(int amount, bool, bool canExceedFlexibleLimit) {
    if (!CanAfford(ECurrencyType::eEnergy, amount)) return false;
    if (amount >= 0) {
        // Any gain restarts the wait for the next point, and the part of it already waited is lost.
        LastEnergyUpdateByTime = tools::Now();
        PartialSave("LastEnergyUpdateByTime");
        // Only gains are fitted to the energy limits; a spend goes to the wallet as it is.
        amount = static_cast<int>(
            _playerWallet.ValidateEnergyLimits(amount, canExceedFlexibleLimit, shell::GameConfig::PlayerConfig()));
    }
    ApplyCurrencyChange(ECurrencyType::eEnergy, amount);
    return true;
}

// Credits the time since the last energy gain once, then adds a point at a fixed interval. The
// credit waits until no balance read is outstanding, since such a read would overwrite it. A
// profile that never gained energy has the minimum date and gets no credit.
engine::Routine PlayerProfile::InitEnergy() {
    if (LastEnergyUpdateByTime != protocol::DateTime::MinValue()) {
        co_await engine::Until([] { return PlayFabManager::Instance()->PendingRewardsVerified(); });
        CreditEnergySince(LastEnergyUpdateByTime);
    }
    const float pointsPerHour = shell::GameConfig::PlayerConfig().EnergyRecoveredPerHour;
    // The rate is read once and divides below, so a rate of 0 must skip the loop. At 4 points per
    // hour the wait is 900 seconds.
    while (pointsPerHour > 0) {
        co_await engine::Seconds(protocol::TimeSpan::FromHours(1 / pointsPerHour).TotalSeconds());
        ModifyEnergy(1);
    }
}

void PlayerProfile::OnApplicationPause(bool paused) {
    if (!SaveDataManager::Instance()->HasLoaded()) return;
    if (paused) {
        // Taking the stamp out on resume means that a resume without a pause before it credits
        // nothing. Paused at 10:00, with a point gained at 10:15 and a resume at 10:20, only the
        // last five minutes count.
        _lastApplicationPause = tools::Now();
    } else if (const auto since = std::exchange(_lastApplicationPause, std::nullopt)) {
        // Frames may go on in the background, and what they regenerated must not be credited again.
        CreditEnergySince(std::max(*since, LastEnergyUpdateByTime));
    }
}

// Counts whole points: 100 minutes at 4 per hour are 6.67, so 6 are added. A clock that was set
// back gives 0 instead of a loss, and the upper bound keeps the cast to int defined.
void PlayerProfile::CreditEnergySince(protocol::DateTime since) {
    const double points =
        (tools::Now() - since).TotalHours() * shell::GameConfig::PlayerConfig().EnergyRecoveredPerHour;
    ModifyEnergy(static_cast<int>(std::clamp<double>(points, 0, std::numeric_limits<int>::max())));
}

void PlayerProfile::BeginCurrencyPush(CurrencyPush push) {
    _currencyPush = std::move(push);
    PartialSave("_currencyPush");
}

void PlayerProfile::SettleCurrencyPush() {
    // Clearing the record first means a second call finds no push and leaves the wallet's pending
    // amounts alone.
    if (const auto push = std::exchange(_currencyPush, std::nullopt)) {
        _playerWallet.ResetCurrencyUpdateByType(push->type, push->amount);
    }
    PartialSave("_currencyPush");
    PartialSave("_playerWallet");
}

void PlayerProfile::DropPendingCurrencyChanges() {
    // The push record has to go as well, or CurrencySync would find it on its next job and send
    // the dropped change after all.
    SettleCurrencyPush();
    _playerWallet.CurrenciesUpdate = {};
}

void PlayerProfile::SetCurrencyFromBackend(ECurrencyType type, int amount) {
    const int before = GetCurrencyByType(type);
    _playerWallet.ModifyCurrencyAbsolute(type, amount);
    PartialSave("_playerWallet");

    const int balance = GetCurrencyByType(type);
    const auto hardCap = static_cast<int>(shell::GameConfig::PlayerConfig().MaxEnergyValueAllowedBySystem);
    if (type != ECurrencyType::eEnergy) {
        // Raised even when nothing changed, with equal old and new values, so listeners see no
        // difference to act on.
        OnCurrencyModified.Raise(type, balance, balance);
    } else if (balance > hardCap) {
        // Brings energy back to the cap as an ordinary spend, which raises the events itself. A
        // balance of 120 under a cap of 100 becomes ModifyEnergy(-20).
        ModifyEnergy(hardCap - balance);
    } else if (balance != before) {
        OnCurrencyModified.Raise(type, before, balance);
    }
}

}  // namespace player
