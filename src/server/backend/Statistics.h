/*
 * Declares the statistics calls as overloads of `Serve`, so the type of the request alone picks
 * the handler, and the three leaderboard requests share one result type. `StatisticsOf` takes a
 * bare player id instead, for code that has no request at hand.
 */
#pragma once

#include "protocol/backend/StatisticCalls.h"
#include "server/backend/CallContext.h"

namespace server {

inline constexpr std::string_view kMedalsStatistic = "Medals";

protocol::EmptyResult Serve(CallContext& context, const protocol::UpdatePlayerStatisticsRequest& request);
protocol::PlayerStatistics Serve(CallContext& context, const protocol::GetPlayerStatisticsRequest& request);
protocol::LeaderboardResult Serve(CallContext& context, const protocol::GetLeaderboardRequest& request);
protocol::LeaderboardResult Serve(CallContext& context, const protocol::GetLeaderboardAroundPlayerRequest& request);
protocol::LeaderboardResult Serve(CallContext& context, const protocol::GetFriendLeaderboardRequest& request);

std::vector<protocol::StatisticValue> StatisticsOf(CallContext& context, const std::string& playerId);

}  // namespace server
