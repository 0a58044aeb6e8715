/*
 * Translates backend currency codes into the game's currency and reward types through one table,
 * and puts currency reads on the queue held by _currencySync. UpdateCurrencies wraps such a read
 * in a coroutine, while RequestBackendInventory takes plain callbacks and can also look through
 * the inventory for rewards to recover.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "player/backend/BackendReply.h"
#include "player/backend/CurrencySync.h"
#include "player/backend/PlayFabManager.h"
#include "progression/rewards/RewardsBundle.h"

namespace player {
namespace {

struct CurrencyRow {
    std::string_view code;
    ECurrencyType type;
    progression::RewardType reward;
};

// Row order matters: GetBackendCurrencyCode uses the numeric value of ECurrencyType as an index,
// while FindCurrency searches by code. A new currency needs its row at the position of its enum
// value.
constexpr std::array<CurrencyRow, 4> c_playFabCurrencyIDs{{
    {"SC", ECurrencyType::eSoft, progression::RewardType::SoftCurrency},
    {"HC", ECurrencyType::eHard, progression::RewardType::HardCurrency},
    {"EN", ECurrencyType::eEnergy, progression::RewardType::Energy},
    {PlayFabManager::c_realMoneyCurrencyID, ECurrencyType::eCount, progression::RewardType::Unknown},
}};

const CurrencyRow* FindCurrency(std::string_view code) {
    const auto row = std::ranges::find(c_playFabCurrencyIDs, code, &CurrencyRow::code);
    return row == c_playFabCurrencyIDs.end() ? nullptr : &*row;
}

}  // namespace

std::string PlayFabManager::GetBackendCurrencyCode(ECurrencyType type) {
    // A type whose value lies beyond the table makes at() throw instead of yielding a wrong code.
    return std::string(c_playFabCurrencyIDs.at(static_cast<std::size_t>(type)).code);
}

std::optional<ECurrencyType> PlayFabManager::GetCurrencyType(const std::string& code) {
    const CurrencyRow* row = FindCurrency(code);
    return row ? std::optional(row->type) : std::nullopt;
}

progression::RewardsBundle PlayFabManager::RetrieveCurrencies(const protocol::CurrencyAmounts& currencies) {
    progression::RewardsBundle bundle;
    for (const auto& [code, amount] : currencies) {
        const CurrencyRow* row = FindCurrency(code);
        // Each entry adds a reward even when its code is unknown, so the bundle matches the input
        // in length and order. Real money is in the table but maps to Unknown, so it is logged as
        // well.
        progression::Reward& reward = bundle.rewards.emplace_back();
        reward.Type = row ? row->reward : progression::RewardType::Unknown;
        // Clamped before the cast, since an amount such as 3000000000 does not fit an int and
        // becomes 2147483647 here instead of a negative quantity.
        reward.Qty = static_cast<int>(std::min<std::uint32_t>(amount, std::numeric_limits<int>::max()));
        if (reward.Type == progression::RewardType::Unknown) {
            spdlog::error("RetrieveCurrencies: Item not found: {}", row ? protocol::EnumName(row->type) : code);
        }
    }
    return bundle;
}

engine::Routine PlayFabManager::UpdateCurrencies(Action onSuccess, ErrorAction onError) {
    const BackendReply<protocol::UserInventory> reply;
    _currencySync->Enqueue({true, reply.OnSuccess(), reply.OnError()});
    // Suspends until one of the two handlers queued above has been called, and only then is the
    // outcome read.
    co_await reply;
    if (reply.Failed()) {
        RunIfSet(onError, reply.Error());
    } else {
        RunIfSet(onSuccess);
    }
}

void PlayFabManager::RequestBackendInventory(bool onlyCurrencies, Action onSuccess, ErrorAction onError) {
    const auto onRead = [this, onlyCurrencies, onSuccess](const protocol::UserInventory& inventory) {
        if (!onlyCurrencies) DisplayRewardRecoveryPopUp(inventory.Inventory);
        RunIfSet(onSuccess);
    };
    // Without a handler the error goes to OnPlayFabError, whereas UpdateCurrencies has no such
    // fallback.
    _currencySync->Enqueue({false, onRead, onError ? onError : OnPlayFabError});
}

bool PlayFabManager::PendingRewardsVerified() const {
    return _currencySync->IsIdle();
}

}  // namespace player
