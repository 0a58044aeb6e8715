#pragma once

#include "progression/tutorial/GodBoxData.h"

namespace progression {

/// The tutorial (title data "GodBoxesConfig").
struct GodBoxesConfiguration {
    std::vector<GodBoxData> GodBoxes;
    /// The checkpoints. Boxes are saved as seen only when one of these closes, so a restart replays the rest.
    std::vector<std::string> GodboxSegments;
    std::string LastRushFTUEGodboxID;
    std::string LastFTUEGodboxID;
    /// Counts "LastFTUE" when the last box closes, for other triggers to name. Not part of the document.
    tools::GameTriggerBase lastFtueMarker;

    /// Call once the saved game has loaded.
    void SetupTriggersForGodBoxes();

    /// The first-time experience is over.
    bool HasSeenLastFTUE() const;
    /// Until then no room's timer runs.
    bool HasSeenLastRushFTUE() const;
    bool HasSeenAllFTUE() const;
};
BOOST_DESCRIBE_STRUCT(GodBoxesConfiguration, (), (GodBoxes, GodboxSegments, LastRushFTUEGodboxID, LastFTUEGodboxID))

}  // namespace progression
