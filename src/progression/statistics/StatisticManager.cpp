/*
 * Turns game events into records. Each trigger calls Record, which builds the ids and passes them
 * to the dojo's UpdateRecord; that writes the chapter's store, then the dojo's record and the
 * overall one. The last two share the inherited store and differ only by the dojo prefix in the
 * id.
 */
#include "progression/statistics/StatisticManager.h"

#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/statistics/StatisticEvents.h"

namespace progression {

namespace {

std::string DojoStatisticID(player::StaffDojo dojo, const std::string& id) {
    return fmt::format("{}_{}", dojo, id);
}

}  // namespace

int StatisticManager::GetRecord(player::StaffDojo dojo, const std::string& id, StatisticUpdateMethod method) const {
    return GetRecord(DojoStatisticID(dojo, id), method);
}

int StatisticManager::GetChapterRecord(player::StaffDojo dojo, const std::string& id,
                                       StatisticUpdateMethod method) const {
    const auto store = _chapterStatisticManager.find(dojo);
    // A lookup by `[]` would add an empty store; a dojo without one simply reads as 0.
    return store == _chapterStatisticManager.end() ? 0 : store->second.GetRecord(id, method);
}

void StatisticManager::UpdateRecord(player::StaffDojo dojo, const std::string& id, int amount,
                                    StatisticUpdateMethod methods) {
    _chapterStatisticManager[dojo].UpdateRecord(id, amount, methods);
    // The dojo's record comes first, so a listener to the first of the two events still reads the
    // old overall value.
    for (const std::string& record : {DojoStatisticID(dojo, id), id}) {
        StatisticsManagerBase::UpdateRecord(record, amount, methods);
        OnStatisticUpdated.Raise();
    }
}

void StatisticManager::OnNewChapterStart() {
    const auto store = _chapterStatisticManager.find(player::VZProfile::Instance()->CurrentDojo());
    // A dojo with no store has nothing to empty, so no save is made.
    if (store == _chapterStatisticManager.end()) return;
    store->second.ClearStatistics();
    player::PlayerProfile::Instance()->PartialSave("_statisticsManager");
}

void StatisticManager::SubscribeStatisticsTriggers() {
    _triggers.clear();
    for (const StatisticEvent& row : StatisticEvents()) {
        _triggers
            .emplace_back(tools::GameTriggerBase::CreateExecuteAlways(
                row.event, fmt::format("Stats_{}", row.statistic),
                [this, &row](const tools::GeneralEventParams& params) { Record(row, params); }))
            .SubscribeOnConditions();
    }
}

void StatisticManager::Record(const StatisticEvent& row, const tools::GeneralEventParams& params) {
    // An event that carries no amount counts as 1.
    const int amount = params.Get<int>(tools::EventParamsConstants::AmountKey, 1);
    const player::StaffDojo dojo = player::VZProfile::Instance()->CurrentDojo();
    for (const char* key : row.parameterKeys) {
        if (const tools::ParamValue* value = params.Find(key)) {
            UpdateRecord(dojo, fmt::format("{}_{}", row.statistic, value->ToString()), amount, row.methods);
        }
    }
    // Done once, however many parameters matched: 50 made of one currency adds 50 to that
    // currency's record and 50 here, not 100.
    UpdateRecord(dojo, protocol::EnumName(row.statistic), amount, row.methods);
}

}  // namespace progression
