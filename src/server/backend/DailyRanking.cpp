/*
 * Keeps the daily ranking without a timer. `OpenTodaysRanking` moves the stored day forward and
 * has `CloseRankingDay` turn the values into reward rows, which wait until `TakeRankingRewards`
 * collects them for their player.
 */
#include "server/backend/DailyRanking.h"

#include "server/content/RewardRules.h"

namespace server {
namespace {

void CloseRankingDay(CallContext& context, std::int64_t day) {
    const auto& rewards = context.content.rankingRewards;
    // Equal amounts are ordered by who reached theirs first, then by id. The limit keeps
    // `rewards[place]` within range.
    const auto winners = context.database.Rows<std::string>(
        "SELECT player_id FROM statistic_values WHERE name = ? AND amount > 0 "
        "ORDER BY amount DESC, reached, player_id LIMIT ?",
        kDailyRankingStatistic, rewards.size());
    for (std::size_t place = 0; place < winners.size(); ++place) {
        // Storing the reward itself means that a later change of content does not alter what was
        // earned.
        context.database.Execute("INSERT INTO ranking_rewards VALUES (?, ?, ?)", std::get<0>(winners[place]), day,
                                 protocol::DumpJson(rewards[place]));
    }
    context.database.Execute("DELETE FROM statistic_values WHERE name = ?", kDailyRankingStatistic);
}

}  // namespace

std::uint32_t OpenTodaysRanking(CallContext& context) {
    Database& database = context.database;
    const std::int64_t today = context.now.Ticks / protocol::TimeSpan::kTicksPerDay;
    const std::int64_t day = database.Value<std::int64_t>("SELECT day FROM ranking_period").value();
    // Of several processes that see the old day, the update lets one through.
    if (day < today &&
        database.Execute("UPDATE ranking_period SET day = ?, version = version + 1 WHERE day = ?", today, day) > 0) {
        // After idle days there is a single closing: with 100 stored and today 103, the values
        // count for day 100.
        CloseRankingDay(context, day);
    }
    // The share lock stops other transactions from raising the version before this one ends.
    // SQLite has no such clause.
    return database
        .Value<std::uint32_t>(database.IsPostgres() ? "SELECT version FROM ranking_period FOR SHARE"
                                                    : "SELECT version FROM ranking_period")
        .value();
}

protocol::DateTime NextRankingReset(protocol::DateTime now) {
    return now.Date().AddDays(1);
}

// Opening today's ranking first lets a day that has just ended pay out in this very call.
protocol::Json TakeRankingRewards(CallContext& context) {
    OpenTodaysRanking(context);
    protocol::Json due = protocol::Json::array();
    for (const auto& [text] : context.database.Rows<std::string>(
             "SELECT rewards FROM ranking_rewards WHERE player_id = ? ORDER BY day", context.playerId)) {
        for (protocol::Json& reward : protocol::ParseJson(text)) {
            // The game opens one pack for each row, whatever its quantity.
            const int rows = IsCardPackReward(reward) ? std::max(1, reward.value("Qty", 1)) : 1;
            // A pack with `Qty` 3 becomes three rows of `Qty` 1; other rewards stay one row with
            // their quantity.
            if (IsCardPackReward(reward)) {
                reward["Qty"] = 1;
            }
            due.insert(due.end(), static_cast<std::size_t>(rows), reward);
        }
    }
    context.database.Execute("DELETE FROM ranking_rewards WHERE player_id = ?", context.playerId);
    return due;
}

}  // namespace server
