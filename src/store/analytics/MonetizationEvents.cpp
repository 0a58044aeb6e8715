/*
 * Builds the events for currencies, sinks, rewards, adverts and real-money purchases. Shared
 * helpers filter out sources, products and placements that must not be reported, then pass the
 * rest to `AnalyticsManager`. A real-money purchase takes a longer path: its price is looked up,
 * its number is drawn from the saved purchase list, and that number picks the events sent to
 * analytics and attribution.
 */
#include "store/analytics/MonetizationEvents.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "platform/analytics/AnalyticsNames.h"
#include "player/backend/PlayFabManager.h"
#include "store/analytics/AnalyticsManager.h"
#include "tools/utilities/MathExtensions.h"

namespace store {
namespace {

namespace names = platform::analytics_names;
using player::ECurrencyType;
using player::PlayFabManager;

/// So many of a player's purchases have an event of their own.
constexpr int c_namedPurchases = 10;

void SendMonetization(const std::string& name, const AnalyticsEvent& event = {}) {
    AnalyticsManager::Instance()->SendEventToFirebase(name, event);
}

// Works for any source enum that has both `eNone` and `eDebug`; one lacking either does not
// compile. The amount is 64 bits wide to match the whole-number type of an event value.
template <class Source>
void SendEarned(ECurrencyType currency, Source source, std::int64_t amount) {
    if (source != Source::eNone && source != Source::eDebug) {
        SendMonetization(names::EventEarnVirtualCurrency,
                         {{{names::ParameterVirtualCurrencyName, PlayFabManager::GetBackendCurrencyCode(currency)},
                           {names::ParameterSource, protocol::EnumName(source)},
                           {names::ParameterValue, amount}}});
    }
}

// Only `eNone` is filtered, as the product enums have no debug entry. The change is sent with its
// sign, so a price of 50 is reported as -50.
template <class Product>
void SendSpent(ECurrencyType currency, Product product, std::int64_t change) {
    if (product != Product::eNone) {
        SendMonetization(names::EventSpendVirtualCurrency,
                         {{{names::ParameterItemName, protocol::EnumName(product)},
                           {names::ParameterVirtualCurrencyName, PlayFabManager::GetBackendCurrencyCode(currency)},
                           {names::ParameterValue, change}}});
    }
}

// The placement's enum name becomes the "reason", so renaming an entry of `EAdEvent` changes the
// reported data.
void SendAdvert(const std::string& name, EAdEvent placement) {
    if (placement != EAdEvent::None && placement != EAdEvent::Debug) {
        SendMonetization(name, {{{"reason", protocol::EnumName(placement)}}});
    }
}

}  // namespace

void MonetizationEvents::SoftCurrencyEarntEvent(ESoftSources source, int amount) {
    SendEarned(ECurrencyType::eSoft, source, amount);
}

void MonetizationEvents::HardCurrencyEarntEvent(EHardSources source, int amount) {
    SendEarned(ECurrencyType::eHard, source, amount);
}

void MonetizationEvents::SoftCurrencyProductPurchasedEvent(ESoftProductPurchasable product, int change) {
    SendSpent(ECurrencyType::eSoft, product, change);
}

void MonetizationEvents::HardCurrencyProductPurchasedEvent(EHardProductPurchasable product, int change) {
    SendSpent(ECurrencyType::eHard, product, change);
}

void MonetizationEvents::GachaSinkEvent(const std::string& itemID) {
    SendMonetization("monetization_sink_gacha", {{{"type", itemID}}});
}

void MonetizationEvents::RushSinkEvent(bool hard) {
    SendMonetization("monetization_sink_rush_waiting", {{{"type", hard ? "hardCurrency" : "energy"}}});
}

void MonetizationEvents::RewardSeasonPassItem(int day) {
    // The braces widen the day to the whole-number type that an event value can hold.
    SendMonetization("monetization_reward_season_pass_item", {{{"day", std::int64_t{day}}}});
}

void MonetizationEvents::RewardSeasonPass() {
    SendMonetization("monetization_reward_season_pass");
}

void MonetizationEvents::DailyRewardCycleEndedEvent() {
    SendMonetization("daily_reward_cycle_ended");
}

void MonetizationEvents::AdRewardEvent(EAdEvent placement) {
    SendAdvert("monetization_source_admob", placement);
}

void MonetizationEvents::AdInterstitialEvent(EAdEvent placement) {
    SendAdvert("monetization_pain_interstitial_ad", placement);
}

void MonetizationEvents::IAPPurchasedEvent(const std::string& productID, const std::string& currencyCode,
                                           const std::string& quantity, const std::string& orderID) {
    const float listed = PlayFabManager::Instance()->GetIAPPrice(productID);
    // A negative price ends the report before anything is recorded, so such a purchase uses up no
    // number and sends no event. A price of zero passes.
    if (listed < 0) {
        spdlog::warn("Something wrong in IAPPurchasedEvent with shortcode: {}", productID);
        return;
    }
    // In double, 498.999977 rounds to 499, and 499 / 100 gives 4.99, which is also how the revenue
    // is printed below.
    const double price = std::round(listed * 100.0) / 100;  // Whole cents: as a float, 4.99 is 4.98999977.

    auto* analytics = AnalyticsManager::Instance();
    // Must run exactly once for each purchase, because each call adds a date and moves the number
    // on.
    const int number = analytics->RecordPurchase();
    // Purchases 1 to 10 are sent under an ordinal name with the product's id. From the 11th on,
    // the general purchase event is sent instead, with only the price and the fixed currency code.
    if (number <= c_namedPurchases) {
        SendMonetization("event_purchase_" + tools::MathExtensions::ToOrdinal(number),
                         {{{names::ParameterVirtualCurrencyName, PlayFabManager::c_realMoneyCurrencyID},
                           {names::ParameterItemId, productID},
                           {names::ParameterValue, price}}});
    } else {
        analytics->SendPurchaseEventToFirebase(price);
    }
    // Attribution hears of each purchase that gets this far, under one name only: the first is not
    // sent as "af_purchase" too. The currency here is the caller's code, not the fixed one.
    analytics->SendEventToAppsFlyer(number == 1 ? "first_purchase" : "af_purchase",
                                    {{"af_revenue", fmt::format("{}", price)},
                                     {"af_currency", currencyCode},
                                     {"af_quantity", quantity},
                                     {"af_content_id", productID},
                                     {"af_order_id", orderID}});
}

}  // namespace store
