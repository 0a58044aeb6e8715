#pragma once

/// The catalogue items that the code knows by id.
namespace store::known_items {

inline constexpr const char* StarterPack = "offer.pack.starter";
inline constexpr const char* Subscription = "offer.seasonpass.subscription";
inline constexpr const char* SeasonPass = "offer.season.pass.consumable";
inline constexpr const char* PreOrder = "offer.preorder";
inline constexpr const char* EnergyCoupon = "currency.energy.couponpack";

}  // namespace store::known_items
