#pragma once

#include <string>

#include "store/analytics/CurrencySources.h"
#include "store/analytics/EAdEvent.h"

namespace store {

/// The analytics events of currencies, purchases and adverts.
/// Each drops what is not to be reported (`eNone`, debug grants), so callers need not.
class MonetizationEvents {
public:
    static void SoftCurrencyEarntEvent(ESoftSources source, int amount);
    static void HardCurrencyEarntEvent(EHardSources source, int amount);
    /// `change` is the change of the balance, a negative number.
    static void SoftCurrencyProductPurchasedEvent(ESoftProductPurchasable product, int change);
    static void HardCurrencyProductPurchasedEvent(EHardProductPurchasable product, int change);

    static void GachaSinkEvent(const std::string& itemID);
    static void RushSinkEvent(bool hard);
    static void RewardSeasonPassItem(int day);
    static void RewardSeasonPass();
    static void DailyRewardCycleEndedEvent();

    static void AdRewardEvent(EAdEvent placement);
    static void AdInterstitialEvent(EAdEvent placement);

    static void IAPPurchasedEvent(const std::string& productID, const std::string& currencyCode,
                                  const std::string& quantity, const std::string& orderID);
};

}  // namespace store
