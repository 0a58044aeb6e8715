#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "player/staff/StaffDojo.h"
#include "progression/statistics/StatisticType.h"
#include "progression/statistics/StatisticsManagerBase.h"
#include "tools/events/GameTriggerBase.h"

namespace progression {

struct StatisticEvent;

/// What the player has done, fed by game events and saved with the account profile. Every statistic is kept three
/// times: over all, for each dojo, and for each dojo's running chapter.
class StatisticManager : public StatisticsManagerBase {
public:
    /// Raised after each update of the dojo's record and of the overall one, so twice for every update.
    engine::Event<> OnStatisticUpdated;

    using StatisticsManagerBase::GetRecord;
    int GetRecord(player::StaffDojo dojo, const std::string& id, StatisticUpdateMethod method) const;
    int GetChapterRecord(player::StaffDojo dojo, const std::string& id, StatisticUpdateMethod method) const;
    void UpdateRecord(player::StaffDojo dojo, const std::string& id, int amount, StatisticUpdateMethod methods);

    /// Empties the current dojo's chapter store, and saves.
    void OnNewChapterStart();
    /// Call once the saved game has loaded; the store must not move afterwards.
    void SubscribeStatisticsTriggers();

private:
    void Record(const StatisticEvent& row, const tools::GeneralEventParams& params);

    std::map<player::StaffDojo, StatisticsManagerBase> _chapterStatisticManager;
    std::vector<tools::GameTriggerBase> _triggers;

    BOOST_DESCRIBE_CLASS(StatisticManager, (StatisticsManagerBase), (), (), (_chapterStatisticManager))
};

}  // namespace progression
