#pragma once

#include "protocol/backend/StatisticCalls.h"
#include "social/rows/PlayerList.h"
#include "tools/lists/PoolingScrollRect.h"

namespace social {

/// The medals leaderboard: the players around this one, or the friends. Beside it stands the player's own row.
class LeaderboardController : public PlayerList {
    Q_OBJECT
    QML_ELEMENT
    /// Given by the look once it has made the list, which it may do only when the tab first shows, before any load.
    Q_PROPERTY(tools::PoolingScrollRect* leaderboardScrollRect MEMBER leaderboardScrollRect)
    /// From 1; 0 while the list does not hold the player.
    Q_PROPERTY(int ownPlace MEMBER _ownPlace NOTIFY ownRowChanged)
    Q_PROPERTY(int ownMedals MEMBER _ownMedals NOTIFY ownRowChanged)
    Q_PROPERTY(QString ownLeagueIcon MEMBER _ownLeagueIcon NOTIFY ownRowChanged)
    Q_PROPERTY(QString ownLeagueKey MEMBER _ownLeagueKey NOTIFY ownRowChanged)

public:
    engine::Routine LoadLeaderboard(bool onlyFriends, float delay);

signals:
    void ownRowChanged();

private:
    void Show(const std::vector<protocol::LeaderboardEntry>& entries);

    tools::PoolingScrollRect* leaderboardScrollRect = nullptr;
    int _ownPlace = 0;
    int _ownMedals = 0;
    QString _ownLeagueIcon;
    QString _ownLeagueKey;
};

}  // namespace social
