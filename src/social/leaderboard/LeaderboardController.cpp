/*
 * Loads the medals leaderboard and turns its entries into rows for the pooled list.
 * LoadLeaderboard waits, asks the backend and passes the answer to Show, which also picks out the
 * player's own entry for the separate row.
 */
#include "social/leaderboard/LeaderboardController.h"

#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"
#include "social/leaderboard/LeaderboardItem.h"
#include "social/league/LeagueStanding.h"
#include "tools/names/BadWordFilter.h"

namespace social {

engine::Routine LeaderboardController::LoadLeaderboard(bool onlyFriends, float delay) {
    using player::PlayFabManager;
    OnLoadStarted();
    // Loading has already been announced, so the delay counts as part of it.
    co_await engine::RealSeconds(delay);
    const engine::Pending<std::optional<PlayFabManager::LeaderboardRows>> rows;
    std::invoke(onlyFriends ? &PlayFabManager::GetFriendLeaderboard : &PlayFabManager::GetLeaderboardAroundPlayer,
                PlayFabManager::Instance(), rows.Resolver(), rows.Resolver(std::nullopt));
    co_await rows;
    rows.Result() ? Show(*rows.Result()) : OnLoadFailed();
}

void LeaderboardController::Show(const std::vector<protocol::LeaderboardEntry>& entries) {
    std::vector<LeaderboardItemData> items;
    // Stays 0 when the player is not listed, and the list then opens at its top.
    int ownRow = 0;
    _ownPlace = 0;
    for (const auto& entry : entries) {
        LeaderboardItemData item{SocialItemData::Of(entry.PlayerId, entry.DisplayName, entry.StatValue, entry.Profile),
                                 entry.Position};
        if (item.isLocalPlayer) {
            ownRow = static_cast<int>(items.size());
            const fight::FightingLeague& league = shell::GameConfig::FightingModes().FindLeague(entry.StatValue);
            // Positions start at 0, so position 4 is shown as place 5.
            _ownPlace = entry.Position + 1;
            _ownMedals = entry.StatValue;
            _ownLeagueIcon = QString::fromStdString(LeagueIconAddress(league));
            _ownLeagueKey = QString::fromStdString(league.nameKey);
        } else if (!entry.DisplayName.empty() && !player::VZProfile::Instance()->ShowBadWords()) {
            item.displayName = tools::BadWordFilter::Instance()->ReplaceBadWord(item.displayName, false);
        }
        items.push_back(std::move(item));
    }
    emit ownRowChanged();
    // Must come before the move below, which leaves `items` unspecified.
    OnLoaded(!items.empty());
    leaderboardScrollRect->Setup(std::move(items));
    leaderboardScrollRect->ScrollToIndex(ownRow);
}

}  // namespace social
