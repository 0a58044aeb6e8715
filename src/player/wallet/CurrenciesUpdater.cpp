/*
 * Fills both currency labels at start, then counts them to each new balance that the account's
 * event reports.
 */
#include "player/wallet/CurrenciesUpdater.h"

#include "player/account/PlayerProfile.h"
#include "tools/utilities/UIUtilities.h"

namespace player {

void CurrenciesUpdater::Start() {
    PlayerProfile& account = *PlayerProfile::Instance();
    // Passing the balance as both ends shows it at once, with no count up from 0.
    RefreshCurrencies(ECurrencyType::eSoft, account.SoftCurrency(), account.SoftCurrency());
    RefreshCurrencies(ECurrencyType::eHard, account.HardCurrency(), account.HardCurrency());
    account.OnCurrencyModified.Subscribe(this, &CurrenciesUpdater::RefreshCurrencies);
}

void CurrenciesUpdater::RefreshCurrencies(ECurrencyType type, int previous, int current) {
    constexpr float kCountSeconds = 1.5f;
    if (type != ECurrencyType::eSoft && type != ECurrencyType::eHard) return;
    engine::Label* label = type == ECurrencyType::eSoft ? _softCurrencyLabel : _hardCurrencyLabel;
    // Two running counts would write to the same label, so the old one ends first. The new one
    // starts from the previous balance, not from the number on screen.
    engine::Tween::KillAll(label);
    tools::TextExtensions::TweenNumber(label, previous, current, kCountSeconds);
}

}  // namespace player
