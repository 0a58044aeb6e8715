/*
 * Keeps a local list of player statistics and exchanges it with PlayFab. Local changes go through
 * StatValue and are saved at once, while UpdateStats sends the whole list. The stars statistic
 * bypasses the list: its current value is fetched, changed and sent back in two chained requests.
 */
#include <algorithm>

#include "fight/config/FightingModes.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"

namespace player {

int VZProfile::GetStat(const std::string& statID) const {
    const auto found = std::ranges::find(_stats, statID, &protocol::StatisticUpdate::StatisticName);
    return found == _stats.end() ? 0 : found->Value;
}

// Adds the statistic with value 0 when it is missing, unlike GetStat, which only reports 0. Use
// the reference at once, as a later call may add an element and move the others.
int& VZProfile::StatValue(const std::string& statID) {
    const auto found = std::ranges::find(_stats, statID, &protocol::StatisticUpdate::StatisticName);
    return found != _stats.end() ? found->Value : _stats.emplace_back(statID, 0, std::nullopt).Value;
}

void VZProfile::UpdateStat(const std::string& statID, int amount) {
    int& value = StatValue(statID);
    // The value never drops below zero: 3 with an amount of -5 becomes 0.
    value = std::max(0, value + amount);
    PartialSave("_stats");
}

void VZProfile::RequestStat(const std::string& statID, Action onDone, ErrorAction onError) {
    // Everything is captured by value because the answer comes after this method has returned. An
    // empty answer keeps the local value and still runs onDone; otherwise the backend's value
    // replaces the local one.
    const auto take = [this, statID, onDone](const protocol::PlayerStatistics& answer) {
        if (!answer.Statistics.empty()) {
            StatValue(statID) = answer.Statistics.front().Value;
            PartialSave("_stats");
        }
        RunIfSet(onDone);
    };
    PlayFabManager::Instance()->GetPlayerStatistic(statID, take, onError ? onError : PlayFabManager::OnPlayFabError);
}

void VZProfile::UpdateStats(Action onSuccess, ErrorAction onError) {
    PlayFabManager::Instance()->UpdateStats(_stats, std::move(onSuccess), std::move(onError));
}

void VZProfile::UpdateStarsStatistic(int amount, Action onSuccess, ErrorAction onError) {
    // With the daily ranking switched off neither callback runs, so a caller must not wait for
    // one.
    if (!shell::GameConfig::FightingModes().DailyRanking.isEnabled) return;
    const auto add = [this, amount, onSuccess, onError](const protocol::PlayerStatistics& answer) {
        if (answer.Statistics.empty()) {
            // The player has no stars yet, so there is no version to name and the amount itself
            // becomes the value.
            PlayFabManager::Instance()->UpdateStat({c_StarsStat, std::max(0, amount), std::nullopt}, onSuccess,
                                                   onError);
        } else {
            UploadStarsStatistic(answer.Statistics.front(), amount, onSuccess, onError);
        }
    };
    PlayFabManager::Instance()->GetPlayerStatistic(c_StarsStat, add, onError);
}

void VZProfile::UploadStarsStatistic(const protocol::StatisticValue& current, int amount, Action onSuccess,
                                     ErrorAction onError) {
    // The version read with the value goes back with it, tying the new total to the statistic it
    // was computed from. 10 stars and an amount of -15 give 0.
    PlayFabManager::Instance()->UpdateStat({c_StarsStat, std::max(0, current.Value + amount), current.Version},
                                           std::move(onSuccess), std::move(onError));
}

}  // namespace player
