/*
 * Fixes the strings of five events and six parameters as compile-time constants, so that callers
 * share one spelling.
 */
#pragma once

/// The events and parameters that the analytics service defines itself.
namespace platform::analytics_names {

inline constexpr const char* EventEarnVirtualCurrency = "currency_earned";
inline constexpr const char* EventSpendVirtualCurrency = "currency_spent";
inline constexpr const char* EventSignUp = "player_signed_up";
inline constexpr const char* EventTutorialComplete = "tutorial_finished";
inline constexpr const char* EventPurchase = "purchase_made";

// The names here do not spell the values: ParameterVirtualCurrencyName is "currency_code", while
// ParameterCurrency is "currency", so the two are separate keys and cannot replace each other.
inline constexpr const char* ParameterVirtualCurrencyName = "currency_code";
inline constexpr const char* ParameterSource = "source";
inline constexpr const char* ParameterValue = "value";
inline constexpr const char* ParameterItemName = "item_name";
inline constexpr const char* ParameterItemId = "item_id";
inline constexpr const char* ParameterCurrency = "currency";

}  // namespace platform::analytics_names
