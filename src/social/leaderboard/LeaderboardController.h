#pragma once

#include "protocol/backend/StatisticCalls.h"
#include "social/rows/PlayerList.h"
#include "tools/lists/PoolingScrollRect.h"

namespace social {

/// The medals leaderboard: the players around this one, or the friends.
class LeaderboardController : public PlayerList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tools::PoolingScrollRect* leaderboardScrollRect MEMBER leaderboardScrollRect REQUIRED)

public:
    engine::Routine LoadLeaderboard(bool onlyFriends, float delay);

private:
    void Show(const std::vector<protocol::LeaderboardEntry>& entries);

    tools::PoolingScrollRect* leaderboardScrollRect = nullptr;
};

}  // namespace social
