/*
 * Keeps balances and unsent changes in step through saturating arithmetic. A local change goes to
 * both arrays; a backend answer is first taken out of the pending amount, and then the backend's
 * balance is adopted with the rest added. In the other order the answered change would count
 * twice.
 */
#include "player/wallet/PlayerWallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "player/config/PlayerConfig.h"

namespace player {
namespace {

bool IsHeld(ECurrencyType type) {
    return type >= ECurrencyType::eSoft && type < ECurrencyType::eCount;
}

std::size_t SlotOf(ECurrencyType type) {
    return static_cast<std::size_t>(type);
}

// Adding in 64 bits keeps two int values from overflowing before the clamp. The default lower
// bound mirrors the upper one, so a pending amount can always be negated.
int SaturatedSum(std::int64_t left, std::int64_t right, int lowest = -std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<std::int64_t>(left + right, lowest, std::numeric_limits<int>::max()));
}

}  // namespace

int PlayerWallet::GetCurrencyByType(ECurrencyType type) const {
    return IsHeld(type) ? Currencies[SlotOf(type)] : -1;
}

int PlayerWallet::GetCurrencyUpdateByType(ECurrencyType type) const {
    return IsHeld(type) ? CurrenciesUpdate[SlotOf(type)] : -1;
}

int PlayerWallet::ModifyCurrency(ECurrencyType type, int amount) {
    if (!IsHeld(type)) return 0;
    int& balance = Currencies[SlotOf(type)];
    int& pending = CurrenciesUpdate[SlotOf(type)];
    // Only the part that took effect becomes pending: a balance of 30 changed by -50 ends at 0,
    // and -30 is recorded and returned.
    const int change = SaturatedSum(balance, amount, 0) - balance;
    balance += change;
    pending = SaturatedSum(pending, change);
    return change;
}

void PlayerWallet::ResetCurrencyUpdateByType(ECurrencyType type, int settledAmount) {
    if (!IsHeld(type)) return;
    int& pending = CurrenciesUpdate[SlotOf(type)];
    // Changes made while a request was out survive: -35 pending with -30 settled leaves -5.
    pending = SaturatedSum(pending, -std::int64_t{settledAmount});
}

void PlayerWallet::ModifyCurrencyAbsolute(ECurrencyType type, int backendBalance) {
    // A backend balance of 100 with -30 pending shows 70.
    if (IsHeld(type)) Currencies[SlotOf(type)] = SaturatedSum(backendBalance, CurrenciesUpdate[SlotOf(type)], 0);
}

float PlayerWallet::ValidateEnergyLimits(int amount, bool canExceedFlexibleLimit, const PlayerConfig& config) const {
    const auto energy = static_cast<float>(Energy());
    const auto gain = static_cast<float>(amount);
    const auto softCap = static_cast<float>(config.CapMaxEnergy);
    const float hardCap = config.MaxEnergyValueAllowedBySystem;

    // With caps of 100 and 200, energy 210 gives -10. A gain of 20 at 195 gives 5 if the soft cap
    // may be exceeded; at 90 it gives 10 if not, and at 120 it gives 0.
    if (energy >= hardCap) return hardCap - energy;
    if (canExceedFlexibleLimit) return std::min(gain, hardCap - energy);
    // The amount must not be negative here, since clamp needs an upper bound no lower than 0.
    return std::clamp(softCap - energy, 0.0f, gain);
}

protocol::Json PlayerWallet::WriteJson() const {
    // The three named balances repeat the first array for readers of the JSON; ReadJson takes only
    // the arrays.
    return {{"Currencies", Currencies},
            {"CurrenciesUpdate", CurrenciesUpdate},
            {"HardCurrency", HardCurrency()},
            {"SoftCurrency", SoftCurrency()},
            {"Energy", Energy()}};
}

void PlayerWallet::ReadJson(const protocol::Json& json) {
    auto members = protocol::FromJson<std::map<std::string, protocol::Json>>(json);
    protocol::ReadJson(members["Currencies"], Currencies);
    protocol::ReadJson(members["CurrenciesUpdate"], CurrenciesUpdate);
}

}  // namespace player
