#pragma once

#include <cstdint>

#include "server/backend/CallContext.h"

namespace server {

inline constexpr std::string_view kDailyRankingStatistic = "DailyRanking";

/// Closes the ranking's day when it is over: its places earn their rewards, the values are cleared and the version
/// rises. No timer does this, but the first call of a new day to touch the ranking, so it also happens after the
/// server was down. Returns the present version, which holds until the transaction ends.
std::uint32_t OpenTodaysRanking(CallContext& context);

protocol::DateTime NextRankingReset(protocol::DateTime now);

/// Hands over, once, the rewards of all closed days: a flat list in which each card pack is a row of its own.
protocol::Json TakeRankingRewards(CallContext& context);

}  // namespace server
