#pragma once

#include <array>
#include <string>

#include "player/wallet/ECurrencyType.h"
#include "protocol/json/Json.h"

namespace player {

struct PlayerConfig;

/// The three balances, and how much of each the backend has not been told yet.
struct PlayerWallet {
    std::array<int, 3> Currencies{};
    std::array<int, 3> CurrenciesUpdate{};

    int SoftCurrency() const { return GetCurrencyByType(ECurrencyType::eSoft); }
    int HardCurrency() const { return GetCurrencyByType(ECurrencyType::eHard); }
    int Energy() const { return GetCurrencyByType(ECurrencyType::eEnergy); }

    /// Both give -1 for `eCount`, which every changing operation ignores.
    int GetCurrencyByType(ECurrencyType type) const;
    int GetCurrencyUpdateByType(ECurrencyType type) const;

    /// Changes the balance, never below 0, and returns the change made.
    int ModifyCurrency(ECurrencyType type, int amount);
    /// Takes the amount that the backend has answered for out of the pending change.
    void ResetCurrencyUpdateByType(ECurrencyType type, int settledAmount);
    /// Takes the backend's balance; what is still pending stays on top of it.
    void ModifyCurrencyAbsolute(ECurrencyType type, int backendBalance);
    /// How much of an energy gain the caps allow. Negative when the energy is above the hard cap.
    float ValidateEnergyLimits(int amount, bool canExceedFlexibleLimit, const PlayerConfig& config) const;

    protocol::Json WriteJson() const;
    void ReadJson(const protocol::Json& json);
};

/// A change sent to the backend and not yet answered. It is repeated under the same id, which makes it count once.
struct CurrencyPush {
    std::string requestID;
    ECurrencyType type = ECurrencyType::eSoft;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyPush, (), (requestID, type, amount))

}  // namespace player
