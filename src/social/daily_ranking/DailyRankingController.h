#pragma once

#include <QQmlComponent>

#include "protocol/backend/StatisticCalls.h"
#include "social/rows/PlayerList.h"
#include "tools/time/TimerLabel.h"

namespace social {

/// The day's top places, the player's own row when it is not among them, and the time to the reset.
class DailyRankingController : public PlayerList {
    Q_OBJECT
    QML_ELEMENT
    /// These two are given by the look once it has made them, which it may do only when the tab first shows, before
    /// any load.
    Q_PROPERTY(QQuickItem* playerItemsContainer MEMBER _playerItemsContainer)
    Q_PROPERTY(tools::TimerLabel* dailyRankingTimer MEMBER _dailyRankingTimer)
    Q_PROPERTY(QQmlComponent* dailyRankingItemTemplate MEMBER _dailyRankingItemTemplate REQUIRED)

public:
    /// Run one load at a time: two would each add the own row.
    engine::Routine LoadDailyRanking(float delay);

private:
    void ShowTop(const protocol::LeaderboardResult& top);
    /// Returns whether the row is the player's own.
    bool AddDailyRankingItem(const protocol::LeaderboardEntry& entry);

    QQuickItem* _playerItemsContainer = nullptr;
    tools::TimerLabel* _dailyRankingTimer = nullptr;
    QQmlComponent* _dailyRankingItemTemplate = nullptr;
    bool isThePlayerInTheTop = false;  // Stays set for the visit.
};

}  // namespace social
