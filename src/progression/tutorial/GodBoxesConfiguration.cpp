/*
 * Arms the tutorial's triggers and tells how far the player has come by looking ids up in the
 * profile's trigger counters, so the queries keep no progress of their own.
 */
#include "progression/tutorial/GodBoxesConfiguration.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "player/account/PlayerProfile.h"
#include "progression/collection/CollectionUtilities.h"

namespace progression {

namespace {

bool IsCountedAsSeen(const std::string& id) {
    return CollectionUtilities::TryGetValueWithDefaultReturn(player::PlayerProfile::Instance()->TriggersCounter(), id) >
           0;
}

}  // namespace

void GodBoxesConfiguration::SetupTriggersForGodBoxes() {
    for (GodBoxData& box : GodBoxes) box.SetupTrigger();

    lastFtueMarker = tools::GameTriggerBase::CreateExecuteAlways(tools::GameEvents::OnNarrativeEnded, "LastFTUE",
                                                                 [](const auto&) { spdlog::info("FTUE ended"); });
    // The id and the count go in before the subscription below, so the marker is complete when
    // events can first reach it.
    lastFtueMarker.AdditionalParams[tools::EventParamsConstants::NarrativeIDKey] = LastFTUEGodboxID;
    lastFtueMarker.TriggerCount = 1;
    lastFtueMarker.SubscribeOnConditions();
}

bool GodBoxesConfiguration::HasSeenLastFTUE() const {
    return IsCountedAsSeen(LastFTUEGodboxID);
}

bool GodBoxesConfiguration::HasSeenLastRushFTUE() const {
    return IsCountedAsSeen(LastRushFTUEGodboxID);
}

bool GodBoxesConfiguration::HasSeenAllFTUE() const {
    // Stops at the first id whose count is not above 0; an empty list gives true.
    return std::ranges::all_of(GodboxSegments, IsCountedAsSeen);
}

}  // namespace progression
