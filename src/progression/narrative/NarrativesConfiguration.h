#pragma once

#include "progression/narrative/Narrative.h"

namespace progression {

/// Title data "NarrativesConfig".
struct NarrativesConfiguration {
    std::vector<Narrative> Narratives;

    /// Call once the saved game has loaded.
    void SetupTriggersForNarratives() {
        for (Narrative& narrative : Narratives) narrative.SetupTrigger();
    }
};
BOOST_DESCRIBE_STRUCT(NarrativesConfiguration, (), (Narratives))

}  // namespace progression
