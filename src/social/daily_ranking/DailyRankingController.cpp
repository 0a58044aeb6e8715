/*
 * Loads the day's leaderboard in one coroutine and turns it into rows. The top places come first;
 * the player's own entry is requested only if that answer arrived, was not empty and did not
 * include the player. A failure of either call ends in OnLoadFailed.
 */
#include "social/daily_ranking/DailyRankingController.h"

#include "engine/assets/Assets.h"
#include "fight/config/FightingModes.h"
#include "player/backend/PlayFabManager.h"
#include "shell/config/GameConfig.h"
#include "social/daily_ranking/DailyRankingItem.h"

namespace social {

engine::Routine DailyRankingController::LoadDailyRanking(float delay) {
    auto* backend = player::PlayFabManager::Instance();
    OnLoadStarted();
    co_await engine::RealSeconds(delay);

    // As many places are requested as have rewards configured: 10 entries ask for 10 places.
    const auto places = static_cast<int>(shell::GameConfig::FightingModes().DailyRanking.topRankingsRewards.size());
    const engine::Pending<std::optional<protocol::LeaderboardResult>> top;
    // Failure resolves the same Pending with nullopt, so the wait below ends either way.
    backend->GetDailyRankingLeaderboard(places, top.Resolver(), top.Resolver(std::nullopt));
    co_await top;
    top.Result() ? ShowTop(*top.Result()) : OnLoadFailed();
    if (!top.Result() || top.Result()->Leaderboard.empty() || isThePlayerInTheTop) co_return;

    const engine::Pending<std::optional<player::PlayFabManager::LeaderboardRows>> own;
    backend->GetCurrentPlayerDailyRankingInfo(own.Resolver(), own.Resolver(std::nullopt));
    co_await own;
    // An empty answer or a score of 0 is no failure: the list simply stays without an own row.
    if (!own.Result()) {
        OnLoadFailed();
    } else if (!own.Result()->empty() && own.Result()->front().StatValue > 0) {
        AddDailyRankingItem(own.Result()->front());
    }
}

void DailyRankingController::ShowTop(const protocol::LeaderboardResult& top) {
    _dailyRankingTimer->Init(top.NextReset.value_or(protocol::DateTime::MinValue()), true,
                             [] { spdlog::info("Daily Ranking timer finished."); });
    // Rows of an earlier load, the own row included, have to go first or they would show twice.
    engine::DestroyChildren(_playerItemsContainer);
    // The |= calls AddDailyRankingItem for each entry, where a short-circuiting || would stop
    // adding rows once the player was found.
    for (const auto& entry : top.Leaderboard) isThePlayerInTheTop |= AddDailyRankingItem(entry);
    OnLoaded(!top.Leaderboard.empty());
}

bool DailyRankingController::AddDailyRankingItem(const protocol::LeaderboardEntry& entry) {
    const DailyRankingItemData data{
        SocialItemData::Of(entry.PlayerId, entry.DisplayName, entry.StatValue, entry.Profile), entry.Position};
    engine::Instantiate<DailyRankingItem>(_dailyRankingItemTemplate, _playerItemsContainer)->Setup(data);
    return data.isLocalPlayer;
}

}  // namespace social
