#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/BackendCall.h"
#include "protocol/backend/PlayerProfileView.h"
#include "protocol/time/DateTime.h"

namespace protocol {

struct StatisticUpdate {
    std::string StatisticName;
    int Value = 0;
    std::optional<std::uint32_t> Version;  ///< When given, it must be the statistic's present version.
};
BOOST_DESCRIBE_STRUCT(StatisticUpdate, (), (StatisticName, Value, Version))

/// Sets the values; they may fall.
struct UpdatePlayerStatisticsRequest {
    BACKEND_CALL(UpdatePlayerStatistics, EmptyResult);
    std::vector<StatisticUpdate> Statistics;
};
BOOST_DESCRIBE_STRUCT(UpdatePlayerStatisticsRequest, (), (Statistics))

struct PlayerStatistics {
    std::vector<StatisticValue> Statistics;  ///< Without those that the player lacks.
};
BOOST_DESCRIBE_STRUCT(PlayerStatistics, (), (Statistics))

struct GetPlayerStatisticsRequest {
    BACKEND_CALL(GetPlayerStatistics, PlayerStatistics);
    std::vector<std::string> StatisticNames;
};
BOOST_DESCRIBE_STRUCT(GetPlayerStatisticsRequest, (), (StatisticNames))

struct LeaderboardEntry {
    int Position = 0;  ///< From 0.
    int StatValue = 0;
    std::string PlayerId;
    std::string DisplayName;
    PlayerProfileView Profile;
};
BOOST_DESCRIBE_STRUCT(LeaderboardEntry, (), (Position, StatValue, PlayerId, DisplayName, Profile))

/// Highest first; of equal values, who got there first.
struct LeaderboardResult {
    std::vector<LeaderboardEntry> Leaderboard;
    std::optional<DateTime> NextReset;
};
BOOST_DESCRIBE_STRUCT(LeaderboardResult, (), (Leaderboard, NextReset))

struct GetLeaderboardRequest {
    BACKEND_CALL(GetLeaderboard, LeaderboardResult);
    std::string StatisticName;
    int StartPosition = 0;
    int MaxResultsCount = 10;
};
BOOST_DESCRIBE_STRUCT(GetLeaderboardRequest, (), (StatisticName, StartPosition, MaxResultsCount))

/// A caller without the statistic comes last, with 0.
struct GetLeaderboardAroundPlayerRequest {
    BACKEND_CALL(GetLeaderboardAroundPlayer, LeaderboardResult);
    std::string StatisticName;
    int MaxResultsCount = 10;
};
BOOST_DESCRIBE_STRUCT(GetLeaderboardAroundPlayerRequest, (), (StatisticName, MaxResultsCount))

/// The caller and the confirmed friends.
struct GetFriendLeaderboardRequest {
    BACKEND_CALL(GetFriendLeaderboard, LeaderboardResult);
    std::string StatisticName;
    int MaxResultsCount = 100;
};
BOOST_DESCRIBE_STRUCT(GetFriendLeaderboardRequest, (), (StatisticName, MaxResultsCount))

}  // namespace protocol
