#pragma once

#include <functional>
#include <string>

#include "protocol/time/TimeSpan.h"
#include "store/analytics/CurrencySources.h"

/// Skipping a wait for hard currency.
namespace building {

/// Opens the bottom pop-up with the price of `timeLeft`. The job may be over by the time `onAccept` runs.
void OfferRush(std::string title, protocol::TimeSpan timeLeft, std::function<void()> onAccept);

/// False, with the player told, when the price cannot be paid.
bool PayForRush(protocol::TimeSpan timeLeft,
                store::EHardProductPurchasable kind = store::EHardProductPurchasable::eNone);

/// Closes the bottom pop-up if it is on top, because what it offers is out of date.
void WithdrawOffer();

}  // namespace building
